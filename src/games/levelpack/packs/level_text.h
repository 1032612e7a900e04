#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "games/levelpack/packs/catalogue.h"

namespace zen::levelpack {

/// A level text that cannot be played; its message names what is wrong.
class LevelDataError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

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

  /// `name` says which level it is in the log: "Level p_0".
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
      Log::Error("[LevelData] {} cannot be played: {}", name, error.what());
      throw;
    }
  }

 private:
  mutable LevelSource source_;
  mutable std::optional<std::string> text_;
  mutable std::optional<Parsed> parsed_;
  Parser parser_;
};

/// One level of a pack, "{pack id}_{index}" (its 0-based place in the pack), whose text is read and parsed by
/// `Parse` on the first look at what it parses into. A game's level, `Level`, derives from it, takes its
/// constructors, and names the parsed members.
template <class Level, class ParsedT, ParsedT (*Parse)(std::string_view)>
class PackLevel {
 public:
  PackLevel(LevelSource levelFile, std::string packId, int levelIndex)
      : PackLevel(LazyLevel<ParsedT>(std::move(levelFile), Parse), std::move(packId), levelIndex) {}
  PackLevel(LazyLevel<ParsedT> level, std::string packId, int levelIndex)
      : level_(std::move(level)),
        packId_(std::move(packId)),
        levelIndex_(levelIndex),
        id_(packId_ + "_" + std::to_string(levelIndex_)),
        name_("Level " + id_) {}

  /// A level made from its text rather than from a source.
  static Level FromText(std::string levelText, std::string packId, int levelIndex) {
    return Level(LazyLevel<ParsedT>(std::move(levelText), Parse), std::move(packId), levelIndex);
  }

  /// Logs and throws the parser's error, at every look, for a text that does not parse.
  const ParsedT& Parsed() const { return level_.Get(name_); }
  const std::string& Id() const { return id_; }
  const std::string& PackId() const { return packId_; }
  int LevelIndex() const { return levelIndex_; }

 private:
  LazyLevel<ParsedT> level_;
  std::string packId_;
  int levelIndex_ = 0;
  std::string id_;
  /// How the log names it.
  std::string name_;
};

}  // namespace zen::levelpack
