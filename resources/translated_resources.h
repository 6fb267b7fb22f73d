// A resource table with every text a user reads (menu items, dialog captions, control texts)
// passed through a translation; names, ids, styles and sizes are the source's. The icons and
// the icon controls' texts (resource names) are not texts a user reads and stay as they are.
#pragma once

#include <deque>
#include <vector>

#include "platform/api/resources.h"

class TranslatedResources {
 public:
  using Translator = const char* (*)(const char*);

  // `source` and the texts `translate` gives must outlive this table.
  TranslatedResources(const ResourceTable& source, Translator translate);
  TranslatedResources(const TranslatedResources&) = delete;
  TranslatedResources& operator=(const TranslatedResources&) = delete;

  const ResourceTable* Table() const { return &table_; }

 private:
  const MenuItemTemplate* CopyItems(const MenuItemTemplate* items, int count, Translator translate);

  std::deque<std::vector<MenuItemTemplate>> menuItems_;  // a deque keeps each list in place
  std::deque<std::vector<DialogItemTemplate>> dialogItems_;
  std::vector<MenuTemplate> menus_;
  std::vector<DialogTemplate> dialogs_;
  ResourceTable table_{};
};
