#pragma once

#include <string_view>

/// Defines one of the game's code types from members written `NAME = number`, and keeps that list as text,
/// `membersOf(Type{})`, for tools that read and print codes by name.
#define MISSIONS_CODE_TABLE(Type, ...)     \
    enum class Type : int { __VA_ARGS__ }; \
    constexpr std::string_view membersOf(Type) { return #__VA_ARGS__; }
