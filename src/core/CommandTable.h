#pragma once
// The menus and toolbar of the main window as data: every command with its object name,
// caption, shortcut, hint and help-context number, in menu order.

#include <string_view>
#include <vector>

namespace core {

struct MenuEntry {
    // Object name of the menu item or submenu; empty for a separator.
    std::string_view name;
    std::string_view caption;
    std::string_view shortcut = {};
    std::string_view hint = {};
    int helpContext = 0;
    // Nesting: 0 top-level menu, 1 its items and submenus, 2 items of a submenu.
    int level = 1;
    bool checkable = false;
};

// The menu bar, top to bottom.
const std::vector<MenuEntry>& MainMenu();

struct ToolbarEntry {
    std::string_view name;    // object name of the button
    std::string_view command; // the menu command it runs, or empty for its own action
    std::string_view hint;    // "short|long" as status line and tooltip show it
    std::string_view icon;    // icon resource name
    bool checkable = false;
};

// The toolbar, left to right.
const std::vector<ToolbarEntry>& MainToolbar();

struct SingleTest {
    std::string_view name; // menu item
    std::string_view caption;
    std::string_view testName; // the test catalogue's name of the test
};

const std::vector<SingleTest>& SingleTests();

} // namespace core
