// Pop-up menus as plain data: each entry is bound to a control state (caption,
// visible, enabled, checked) and runs one procedure. When a procedure wants a
// menu popped up it names it in ctl.PopupMenu; the program builds the menu
// from this model at the mouse, and tests run entries by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/controls.h"

namespace pawnkin {

struct MenuEntry {
  std::string name;                 // control name, "pop_menu_bfqiedit(2)" for an array item
  Control* control = nullptr;       // caption and states; nullptr makes a separator line
  std::function<void()> action;     // what choosing it does (none for a submenu)
  std::vector<MenuEntry> children;  // a submenu when not empty
  bool checkable = false;           // shows a check mark when the control is checked
};

struct PopupMenu {
  std::string name;
  std::vector<MenuEntry> entries;

  // The entry with this name anywhere in the menu, nullptr when there is none.
  MenuEntry* find(const std::string& entryName);
  // Choose an entry as the user would: it runs only when it and every submenu
  // above it are visible and enabled. Returns whether it ran.
  bool trigger(const std::string& entryName);
};

// The pop-up menus the board and other controls open. Subsystems append their
// entries to the menu they belong to.
struct PopupMenus {
  PopupMenu pop_menu{"pop_menu"};            // the board's context menu
  PopupMenu pop_menu_dcbh{"pop_menu_dcbh"};  // the board transforms, popped up by CMD_BH

  // The menu with this name, nullptr when the model has none of that name.
  PopupMenu* find(const std::string& menuName);
  // Makes a menu that another subsystem owns (the record tree's popQPTREE,
  // the move-hint menu pop_TSMOVE) findable by its name; it must outlive this.
  void add(PopupMenu& menu) { others.push_back(&menu); }

 private:
  std::vector<PopupMenu*> others;
};

}  // namespace pawnkin
