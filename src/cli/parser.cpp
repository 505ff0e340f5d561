// Setting up, running and explaining the CLI11 parser, and our words for what it refuses.
#include "cli/parser.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "platform/terminal_text.h"

namespace ft {

namespace {

// Puts CLI11 behind a small set of functions, so that refusals and help texts come out in one
// style. An app is set up first and given its options afterwards; the parse then either succeeds
// or yields one ParseProblem, built from CLI11's exception or from the first word left over. Which
// app is blamed, or asked for its help, depends on the subcommand that was parsed, with the root
// as the fallback. Help is laid out by the same wrapping code for descriptions, options and
// commands.
constexpr std::size_t HELP_WIDTH = 80;
constexpr std::size_t HELP_COLUMN = 24;  // where the descriptions start
constexpr const char* OPTIONS_GROUP = "options";
constexpr const char* HELP_FLAG = "--help";

// Words of `text` laid into lines of at most HELP_WIDTH columns, continued `indent` blanks in;
// a line break in the text starts a new line, and the blanks that begin it indent it and its
// continuations further. The first line starts at `firstColumn` (the caller has written that far).
std::string wrapped(const std::string& text, std::size_t firstColumn, std::size_t indent) {
  std::string out;
  std::size_t lineStart = 0;
  bool firstLine = true;
  // The <= gives an empty text one pass, and gives a text ending in a line break a last, empty
  // line.
  while (lineStart <= text.size()) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    const std::string line = text.substr(lineStart, lineEnd - lineStart);
    // For an empty or all-blank line the search returns npos, the largest size_t, which min turns
    // into the line's length.
    const std::size_t lead = std::min(line.find_first_not_of(' '), line.size());
    const std::size_t margin = indent + lead;
    std::size_t column = firstLine ? firstColumn + lead : margin;
    // The caller has already written up to `firstColumn`, so the first line adds its own leading
    // blanks only; later lines need the whole margin.
    out += firstLine ? std::string(lead, ' ') : "\n" + std::string(margin, ' ');
    bool lineEmpty = true;
    for (std::size_t from = lead; from < line.size();) {
      const std::size_t end = std::min(line.find(' ', from), line.size());
      const std::string word = line.substr(from, end - from);
      from = end + 1;
      // Two blanks in a row yield an empty word between them; skipping it collapses the run to a
      // single blank.
      if (word.empty()) continue;
      // At column 70 a 9-letter word still fits (70 + 1 + 9 = 80) and a 10-letter one moves down.
      // The test is skipped on a line without words, so a word longer than the width is written
      // whole instead of leaving an empty line before it.
      if (!lineEmpty && column + 1 + word.size() > HELP_WIDTH) {
        out += "\n" + std::string(margin, ' ');
        column = margin;
        lineEmpty = true;
      }
      if (!lineEmpty) {
        out += ' ';
        ++column;
      }
      out += word;
      column += word.size();
      lineEmpty = false;
    }
    firstLine = false;
    lineStart = lineEnd + 1;
  }
  return out;
}

// "  name  description", the description wrapped at the help column.
std::string entry(const std::string& left, const std::string& description) {
  std::string line = "  " + left;
  // At least two blanks must part the name from its description. A name of 20 characters makes 22
  // columns and just fits; one of 21 sends the description to the next line.
  if (line.size() + 2 > HELP_COLUMN) {
    line += "\n" + std::string(HELP_COLUMN, ' ');
  } else {
    line += std::string(HELP_COLUMN - line.size(), ' ');
  }
  return line + wrapped(description, HELP_COLUMN, HELP_COLUMN) + "\n";
}

std::string optionLeft(const CLI::Option& option) {
  std::string names = option.get_name(false, true);
  // Searching on from two past the comma skips the one just written back; starting at the comma
  // itself would find it again forever.
  for (std::size_t at = names.find(','); at != std::string::npos; at = names.find(',', at + 2))
    names.replace(at, 1, ", ");
  // Long-only options line up with the long names of the others.
  if (names.rfind("--", 0) == 0) names = "    " + names;
  // Flags expect no items, so a type name is shown just for options that take a value.
  if (option.get_items_expected_max() > 0) names += " " + option.get_type_name();
  return names;
}

std::string usageLine(const CLI::App& app) {
  std::string usage = "usage: " + commandName(app) + " [options]";
  for (const CLI::Option* p : app.get_options([](const CLI::Option* o) { return o->get_positional(); }))
    usage += " [" + p->get_type_name() + "...]";
  // Given a filter, get_subcommands looks through the declared subcommands; without one it returns
  // those that were parsed. The accept-all filter is therefore needed, here and in the other calls
  // that list commands.
  if (!app.get_subcommands([](const CLI::App*) { return true; }).empty()) usage += " [command [arguments]]";
  return usage;
}

// The option a message of CLI11's names first: "--matches: ..." or "Could not convert: --at = x".
std::string namedOption(const std::string& what) {
  std::size_t from = what.find("--");
  // A single dash is tried second, for messages that name an option by its short form.
  if (from == std::string::npos) from = what.find('-');
  if (from == std::string::npos) return {};
  const std::size_t end = what.find_first_of(":= ", from);
  return what.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The app that declared `name`: the parsed subcommand, else the root (the shared options).
const CLI::App* ownerOf(const CLI::App& root, const std::string& name) {
  const CLI::App& chosen = chosenCommand(root);
  // An option the subcommand does not declare is put down to the root. In "sim --seed x" the
  // option is typed after "sim" but belongs to the root.
  return !name.empty() && chosen.get_option_no_throw(name) ? &chosen : &root;
}

bool isNumberType(const std::string& type) { return type == "INT" || type == "UINT" || type == "FLOAT" || type == "NUMBER"; }

ParseProblem problemOf(const CLI::App& root, const CLI::ParseError& error) {
  const std::string what = error.what();
  const std::string name = namedOption(what);
  ParseProblem p;
  p.mWhere = ownerOf(root, name);
  p.mHint = p.mWhere == &root;
  const std::string kind = error.get_name();
  // CLI11 uses ArgumentMismatch for other wrong counts too. Text without "missing" falls through
  // to the last branch and keeps CLI11's wording.
  if (kind == "ArgumentMismatch" && what.find("missing") != std::string::npos && !name.empty()) {
    p.mMessage = name + " needs a value";
  } else if (kind == "ConversionError" && !name.empty()) {
    const std::size_t eq = what.find(" = ");
    // The value is what follows " = " in CLI11's message; the 3 is the length of that separator.
    const std::string value = eq == std::string::npos ? std::string() : what.substr(eq + 3);
    const CLI::Option* option = p.mWhere->get_option_no_throw(name);
    const std::string type = option ? option->get_type_name() : std::string();
    // The type picks the sentence: a numeric type gives "needs a number, not", another type name
    // such as DIR gives "takes DIR, not", and an option without a type gives "cannot be".
    p.mMessage = name + (isNumberType(type) ? " needs a number" : type.empty() ? " cannot be" : " takes " + type) +
                 (isNumberType(type) || !type.empty() ? ", not " : " ") + quoteForTerminal(value, NAME_LIMIT);
  } else if (kind == "ValidationError" && !name.empty() && what.rfind(name + ": ", 0) == 0) {
    // Drops the ": " so that the validator's phrase continues the sentence: "--speed: needs a
    // positive number" becomes "--speed needs a positive number".
    p.mMessage = name + " " + what.substr(name.size() + 2);
  } else {
    p.mMessage = what;
  }
  return p;
}

}  // namespace

std::string commandName(const CLI::App& app) {
  // Recurses up to the root, whose name comes first; "sim" below "fifteen-two" gives "fifteen-two
  // sim".
  const CLI::App* parent = app.get_parent();
  return parent ? commandName(*parent) + " " + app.get_name() : app.get_name();
}

void configureParser(CLI::App& app) {
  // CLI11's own help flag ends the parse by throwing. With it removed, the plain flag added below
  // is merely counted, and helpAsked looks it up after the parse.
  app.set_help_flag();
  // Without this CLI11 would throw on an unknown word; now such words wait in remaining() for
  // parseArguments.
  app.allow_extras();
  // These defaults are copied into options as they are added, so they must be set before the help
  // flag here and before the command's own options.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->group(OPTIONS_GROUP);
  const std::string helpDescription = "show this help and exit";
  app.add_flag("-h,--help", helpDescription);
  app.formatter_fn([](const CLI::App* a, const std::string&, CLI::AppFormatMode) { return helpText(*a); });
  // The app must already hang below its parent when this runs, or the shared options would not be
  // accepted after the subcommand's name.
  if (app.get_parent()) app.fallthrough();
}

std::optional<ParseProblem> parseArguments(CLI::App& app, const std::vector<std::string>& args) {
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    return problemOf(app, error);
  }
  ParseProblem p;
  p.mWhere = &chosenCommand(app);
  p.mHint = true;
  // "--" ends the options: a command's name after it is only a word (CLI11 would still run it).
  const auto endOfOptions = std::find(args.begin(), args.end(), "--");
  // For "-- sim" the name is not found before the "--", so `sim` is reported as an unknown command
  // of the root. Without a "--" the search covers all arguments.
  if (p.mWhere != &app && std::find(args.begin(), endOfOptions, p.mWhere->get_name()) == endOfOptions) {
    p.mMessage = "unknown command " + quoteForTerminal(p.mWhere->get_name(), NAME_LIMIT);
    p.mWhere = &app;
    return p;
  }
  // Help is help, whatever else came with it.
  if (helpAsked(app) || helpAsked(*p.mWhere)) return std::nullopt;
  std::vector<std::string> extras = app.remaining();
  // The marker itself may be among the leftovers and is no word to complain about.
  extras.erase(std::remove(extras.begin(), extras.end(), "--"), extras.end());
  if (extras.empty()) return std::nullopt;
  const std::string& word = extras.front();
  const bool hasCommands = !app.get_subcommands([](const CLI::App*) { return true; }).empty();
  // A lone "-" has size 1 and counts as an ordinary word, not as an option.
  if (word.size() > 1 && word[0] == '-') p.mMessage = "unknown option ";
  else if (p.mWhere == &app && hasCommands) p.mMessage = "unknown command ";
  else p.mMessage = "unknown argument ";
  p.mMessage += quoteForTerminal(word, NAME_LIMIT);
  return p;
}

std::string problemLine(const ParseProblem& problem) {
  return commandName(*problem.mWhere) + ": " + problem.mMessage + (problem.mHint ? " (try --help)" : "");
}

const CLI::App& chosenCommand(const CLI::App& root) {
  // The loop returns in its first round: it serves as "the first parsed subcommand, if there is
  // one".
  for (const CLI::App* sub : root.get_subcommands([](const CLI::App* s) { return s->parsed() > 0; })) return *sub;
  return root;
}

bool helpAsked(const CLI::App& app) {
  // The lookup that does not throw makes an app without the flag answer false.
  const CLI::Option* help = app.get_option_no_throw(HELP_FLAG);
  return help && help->count() > 0;
}

std::string helpText(const CLI::App& app) {
  std::string out = usageLine(app) + "\n";
  if (!app.get_description().empty()) out += "\n" + wrapped(app.get_description(), 0, 0) + "\n";
  for (const std::string& group : app.get_groups()) {
    // Positionals are left out because the usage line shows them; a group left with no options
    // gets no heading.
    const auto options =
        app.get_options([&group](const CLI::Option* o) { return o->get_group() == group && o->nonpositional(); });
    if (options.empty()) continue;
    out += "\n" + group + ":\n";
    for (const CLI::Option* o : options) out += entry(optionLeft(*o), o->get_description());
  }
  const auto commands = app.get_subcommands([](const CLI::App*) { return true; });
  if (!commands.empty()) {
    out += "\ncommands:\n";
    for (const CLI::App* c : commands) out += entry(c->get_name(), c->get_description());
  }
  if (!app.get_footer().empty()) out += "\n" + wrapped(app.get_footer(), 0, 0) + "\n";
  // A subcommand's own list does not contain the root's options, so its help points to them.
  if (app.get_parent())
    out += "\n" + wrapped("The shared options of " + commandName(*app.get_parent()) +
                               " --help (--seed, --trace, --verbose, --config-dir) go before or after the command's name.",
                           0, 0) +
           "\n";
  return out;
}

}  // namespace ft
