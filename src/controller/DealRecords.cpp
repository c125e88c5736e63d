// The records kept beside the two saves: the history of finished deals and the Daily Deal,
// one deal a calendar day, dealt through the numbered deal's path.

#include <algorithm>
#include <string>

#include "controller/DealGrading.h"
#include "controller/DealPicker.h"
#include "controller/PlayAids.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/Engine.h"
#include "records/DailyRecord.h"
#include "records/DealHistory.h"
#include "records/GameValues.h"
#include "rules/DailyDeal.h"
#include "rules/DealGrade.h"

CalendarDate gameManagerScript::today() const {
    if (engine_.settings.has("game.date")) {
        if (auto pinned = CalendarDate::parse(engine_.settings.text("game.date", "")))
            return *pinned;
        engine_.log.info("game.date is not a day written YYYY-MM-DD; the device's date is used");
    }
    const engine::LocalDate local = engine_.device.localDate();
    if (auto date = CalendarDate::make(local.year, local.month, local.day)) return *date;
    engine_.log.info("The device's date is not one the game knows; 1970-01-01 is used");
    return CalendarDate{};
}

bool gameManagerScript::PlayDailyDeal() {
    // Refused before anything changes, as a numbered deal is.
    if (refuseDeal("Daily Deal")) return false;
    const CalendarDate date = today();
    const DailyDeal daily = DailyDeal::forDate(date);
    // A numbered deal is dealt on the layout of the table: the day's layout, whichever
    // layouts the picker lets new deals choose from.
    const int tableLayout = gameTempValueSave.layout;
    gameTempValueSave.layout = daily.layout;
    if (!PlayDealNumber(daily.number)) {
        gameTempValueSave.layout = tableLayout;
        return false;
    }
    if (dailyRecord_) dailyRecord_->started({date, daily.layout, daily.number});
    return true;
}

std::string gameManagerScript::dealFactsText() const {
    const std::string number = dealPicker.numberText();
    if (number.empty() || !dailyRecord_ || !dailyRecord_->inPlay()) return number;
    const DailyRecord::InPlay& daily = *dailyRecord_->inPlay();
    if (daily.number != dealPicker.current() || daily.layout != gameTempValueSave.layout)
        return number;
    return "Daily Deal " + daily.date.text() + " \u00b7 " + number;
}

std::string gameManagerScript::historyGrade(DealGrade grade) const {
    if (!DeckOrder::isWholeDeck(cardPositionSave)) return {};
    return std::string(gradeName(grade));
}

std::optional<CalendarDate> gameManagerScript::recordFinishedDeal(bool won) {
    if (!dealHistory_ || !dailyRecord_) return std::nullopt;
    const GameValues& record = gameTempValueSave;
    const std::uint32_t number = dealPicker.current().value_or(0);
    const CalendarDate date = today();
    const std::optional<CalendarDate> daily =
        dailyRecord_->finished(record.layout, number, won, date);
    FinishedDeal deal;
    deal.date = date;
    deal.layout = record.layout;
    deal.number = number;
    deal.grade = historyGrade(grading.grade());
    deal.won = won;
    deal.score = std::max(0, record.TripeaksScore);
    deal.seconds = playAids->clockMinutes() * 60 + playAids->clockSeconds();
    deal.moves = moveScriptReference->MoveCounter;
    // A deal taken back from the lose panel is the same deal: its line says how it ended
    // last.
    const bool again = historyLine_ && dealHistory_->replace(*historyLine_, deal);
    if (!again) historyLine_ = dealHistory_->add(deal);
    if (!grading.deciding() || again) return daily;
    // Its grade is written in when it is decided, even after the next deal has begun.
    grading.whenDecidedEvenLater([this, line = *historyLine_](DealGrade grade) {
        const FinishedDeal* kept = dealHistory_->entry(line);
        if (!kept) return;
        FinishedDeal graded = *kept;
        graded.grade = std::string(gradeName(grade));
        dealHistory_->replace(line, graded);
    });
    return daily;
}
