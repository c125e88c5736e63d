/*
 * Turns the command line into an Options value or a one-line error text. parseOptions walks the
 * arguments once from left to right and returns at the first bad one, so a caller gets either the
 * complete result or a message. parseInt and parseSize judge plain numbers, while DealNumber,
 * CalendarDate and the layout catalogue judge deals, days and layouts. A deal or day is kept as
 * text in the same settings list that --setting fills.
 */
#include "Options.h"

#include <charconv>

#include <string_view>
#include <system_error>
#include "rules/CalendarDate.h"
#include "rules/DealNumber.h"
#include "rules/LayoutCatalog.h"

namespace {

// Succeeds only if the entire text is one number that fits Int: 12 passes, while 12a, a leading
// space or plus sign, and an overflowing value fail. An unsigned Int refuses a minus sign too.
template <typename Int>
bool parseInt(std::string_view text, Int& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// For 1280x720 the x is at index 4, giving 1280 and 720. In 1280x720x2 the second part is 720x2,
// which parseInt refuses because the number ends early. The outputs may already be overwritten
// when the result is false.
bool parseSize(std::string_view text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    return parseInt(text.substr(0, x), width) && parseInt(text.substr(x + 1), height) &&
           width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

}  // namespace

std::string usageText() {
    return "usage: tripeaks [flags]\n"
           "  --help                 show this text and exit\n"
           "  --version              show the version and exit\n"
           "  --data-dir DIR         keep saves and preferences in DIR\n"
           "  --seed N               seed the shuffle (a whole number), for repeatable deals\n"
           "  --deal N               start deal number N (1 to 999999999) on the table's layout\n"
           "  --date YYYY-MM-DD      play as if today were that day (the Daily Deal, its figures)\n"
           "  --solve LAYOUT DEAL    print whether deal number DEAL of layout LAYOUT (0-5) can be\n"
           "                         won, and the positions to press to win it, then exit\n"
           "  --setting NAME=VALUE   override one setting (may be repeated)\n"
           "  --headless             run without a window: commands on standard input\n"
           "  --size WxH             window size in pixels (default 1280x720)\n"
           "  --log FILE             write the debug log to FILE (-: standard error)\n";
}

std::variant<Options, std::string> parseOptions(int argc, const char* const* argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        // Takes the next argument as the flag's value and moves i past it, so the loop does not
        // read it as a flag. At the end of the arguments it returns false and leaves out
        // untouched.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view arg;
        if (flag == "--help") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--data-dir") {
            if (!value(arg) || arg.empty()) return "--data-dir needs a folder";
            options.config.dataDir = std::string(arg);
        } else if (flag == "--seed") {
            std::uint32_t seed = 0;
            if (!value(arg) || !parseInt(arg, seed)) return "--seed needs a whole number";
            options.config.seed = seed;
        } else if (flag == "--deal") {
            if (!value(arg) || !DealNumber::parse(arg))
                return "--deal needs a number from 1 to 999999999";
            options.config.settings.emplace_back("game.deal", std::string(arg));
        } else if (flag == "--date") {
            if (!value(arg) || !CalendarDate::parse(arg))
                return "--date needs a day written YYYY-MM-DD (1970 to 9999)";
            options.config.settings.emplace_back("game.date", std::string(arg));
        } else if (flag == "--solve") {
            SolveRequest solve;
            std::string_view deal;
            // The tests run left to right, so the layout is consumed and checked before the deal
            // argument is taken.
            if (!value(arg) || !parseInt(arg, solve.layout) ||
                !layouts::layoutByNumber(solve.layout) || !value(deal) || !DealNumber::parse(deal))
                return "--solve needs a layout (0-5) and a deal number (1 to 999999999)";
            solve.deal = *DealNumber::parse(deal);
            options.solve = solve;
        } else if (flag == "--setting") {
            auto eq = std::string_view::npos;
            if (value(arg)) eq = arg.find('=');
            // The first equals sign splits, so A=B=C gives the name A and the value B=C. An empty
            // value is accepted, an empty name is not.
            if (eq == std::string_view::npos || eq == 0) return "--setting needs NAME=VALUE";
            options.config.settings.emplace_back(arg.substr(0, eq), arg.substr(eq + 1));
        } else if (flag == "--size") {
            if (!value(arg) || !parseSize(arg, options.config.width, options.config.height))
                return "--size needs WxH, for example 1280x720";
            // The size is only meaningful for the window; headless ignores it.
        } else if (flag == "--log") {
            if (!value(arg) || arg.empty()) return "--log needs a file";
            options.config.logFile = std::string(arg);
        } else {
            return "unknown flag " + std::string(flag) + " (try --help)";
        }
    }
    return options;
}
