#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "games/levelpack/packs/catalogue.h"

namespace zen::levelpack {

/// A level's text and what it parses into, both made on first need: the source is read once and then dropped, and
/// a parse that succeeds is kept. A parse that fails is logged and thrown on, at every look.
template <class Parsed>
class LazyLevel {
 public:
  using Parser = Parsed (*)(std::string_view text);

  LazyLevel(LevelSource source, Parser parser) : source_(std::move(source)), parser_(parser) {}
  LazyLevel(std::string text, Parser parser) : text_(std::move(text)), parser_(parser) {}

  const std::string& Text() const {
    if (!text_) {
      text_ = source_ ? source_() : std::string();
      source_ = nullptr;
    }
    return *text_;
  }

  bool IsParsed() const { return parsed_.has_value(); }

  /// `name` says which level it is in the log.
  const Parsed& Get(std::string_view name) const {
    if (!parsed_) parsed_ = Apply(parser_, name);
    return *parsed_;
  }

  /// What another parser makes of the text, with the same logging; nothing is kept.
  template <class Part>
  Part Apply(Part (*parser)(std::string_view), std::string_view name) const {
    try {
      return parser(Text());
    } catch (const std::exception& error) {
      Log::Error("[LevelData] Level {} cannot be played: {}", name, error.what());
      throw;
    }
  }

 private:
  mutable LevelSource source_;
  mutable std::optional<std::string> text_;
  mutable std::optional<Parsed> parsed_;
  Parser parser_;
};

}  // namespace zen::levelpack
