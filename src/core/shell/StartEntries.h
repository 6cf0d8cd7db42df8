#pragma once
#include "core/shell/StartPicture.h"
#include "core/shell/ViewNavigator.h"

#include <QString>
#include <array>
#include <cstdint>

/// What the main window's start page offers while no view is open: the three views in the
/// order a lesson takes them (the book, the molecules, the balloon's flight), each with its
/// picture and one line; the guide's first page; and the language.
namespace StartEntries {

struct Entry {
    /// The view it opens.
    View view;
    /// The view's name, as the Contents menu gives it (context "MDIMain"), and the one line
    /// under it (context "StartPage").
    const char* title;
    const char* line;
    StartPicture::Kind picture;
};

constexpr int Count = 3;
/// The entries, left to right.
const std::array<Entry, Count>& Views();

} // namespace StartEntries
