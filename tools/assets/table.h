// An aligned text table or a JSON document of the same rows, for list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace halvenrook::tools::assets {

class Table {
 public:
  using Value = std::variant<int64_t, double, std::string>;

  explicit Table(std::vector<std::string> columns) : columns_(std::move(columns)) {}
  void Add(std::vector<Value> row) { rows_.push_back(std::move(row)); }
  size_t Rows() const { return rows_.size(); }

  // Columns separated by two blanks; numbers right-aligned, texts left-aligned. Texts with
  // control characters are shown quoted.
  std::string Text() const;
  // {"file": ..., "kind": ..., "entries": [{column: value, ...}, ...]}. Texts that are not
  // valid UTF-8 keep each byte as the code point of the same value.
  std::string JSON(std::string_view file, std::string_view kind) const;

 private:
  std::vector<std::string> columns_;
  std::vector<std::vector<Value>> rows_;
};

// A JSON string literal of the text (see Table::JSON).
std::string JSONString(std::string_view s);

}  // namespace halvenrook::tools::assets
