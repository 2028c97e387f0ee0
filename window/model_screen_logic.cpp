// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/model_screen_logic.h"

#include "window/show_steps.h"

namespace quellor {

std::vector<std::pair<TextField*, std::string>> ModelScreenLogic::entryTexts(Row row) {
  std::vector<std::pair<TextField*, std::string>> texts;
  for (const ControlDesign& c : layoutControls()) {
    if (c.kind == ControlKind::Entry && c.row == row && c.roleOn(screen_) != Role::None) {
      TextField& field = window_.field(c.name);
      texts.emplace_back(&field, field.text());
    }
  }
  return texts;
}

void ModelScreenLogic::open() {
  resetScreen(window_, screen_);
  shown_ = {};
}

void ModelScreenLogic::show(Row row) {
  const bool drawn = showRow(row);
  shown(row) = {drawn, entryTexts(row)};
  // An upper "Show" starts a new comparison: the lower set is gone.
  if (row == Row::Upper) {
    shown(Row::Lower).drawn = false;
  }
}

void ModelScreenLogic::redraw() {
  // Both rows are looked at before either is drawn: the upper "Show" empties the lower
  // row. What the student has typed since, not yet shown, is put back afterwards.
  std::vector<Row> rows;
  std::vector<std::pair<TextField*, std::string>> typedSince;
  for (const Row row : {Row::Upper, Row::Lower}) {
    if (!shown(row).drawn) {
      continue;
    }
    rows.push_back(row);
    for (const auto& [field, text] : shown(row).texts) {
      if (field->text() != text) {
        typedSince.emplace_back(field, field->text());
      }
    }
  }
  for (const Row row : rows) {
    for (const auto& [field, text] : shown(row).texts) {
      field->setText(text);
    }
    show(row);
  }
  for (const auto& [field, text] : typedSince) {
    field->setText(text);
  }
}

void ModelScreenLogic::rewriteKeptTexts(std::string (*rewrite)(std::string)) {
  for (ShownRow& row : shown_) {
    for (auto& kept : row.texts) {
      kept.second = rewrite(std::move(kept.second));
    }
  }
}

std::optional<std::string> ModelScreenLogic::shownText(Row row, Role role) const {
  if (row == Row::None || !shown(row).drawn) {
    return std::nullopt;
  }
  for (const ControlDesign& c : layoutControls()) {
    if (c.kind == ControlKind::Entry && c.row == row && c.roleOn(screen_) == role) {
      const TextField* field = &window_.field(c.name);
      for (const auto& [kept, text] : shown(row).texts) {
        if (kept == field) {
          return text;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace quellor
