/*
 * Searches and triggers entries of the pop-up menu model. find_path walks entries depth-first and
 * records the chain from the top-level entry down to the match; find returns its end and trigger
 * checks every link of it. PopupMenus::find looks at its two own menus before the added ones.
 */
#include "shell/popup_menu.h"

namespace pawnkin {

namespace {

bool usable(const MenuEntry& e) {
  // A separator (null control) passes this check; trigger rejects it separately.
  return e.control == nullptr || (e.control->visible && e.control->enabled);
}

// Depth-first search; `path` collects the entries from the top down to the hit.
bool find_path(std::vector<MenuEntry>& entries, const std::string& name,
               std::vector<MenuEntry*>& path) {
  for (MenuEntry& e : entries) {
    path.push_back(&e);
    if (e.name == name) return true;
    // The first match in depth-first order wins, so with a duplicate name the earlier entry is
    // found.
    if (find_path(e.children, name, path)) return true;
    path.pop_back();
  }
  return false;
}

}  // namespace

MenuEntry* PopupMenu::find(const std::string& entryName) {
  std::vector<MenuEntry*> path;
  return find_path(entries, entryName, path) ? path.back() : nullptr;
}

bool PopupMenu::trigger(const std::string& entryName) {
  std::vector<MenuEntry*> path;
  if (!find_path(entries, entryName, path)) return false;
  for (const MenuEntry* e : path)
    if (!usable(*e) || e->control == nullptr) return false;
  // A submenu has no action, so triggering it returns false.
  if (!path.back()->action) return false;
  path.back()->action();
  return true;
}

PopupMenu* PopupMenus::find(const std::string& menuName) {
  if (menuName == pop_menu.name) return &pop_menu;
  if (menuName == pop_menu_dcbh.name) return &pop_menu_dcbh;
  for (PopupMenu* m : others)
    if (m->name == menuName) return m;
  return nullptr;
}

}  // namespace pawnkin
