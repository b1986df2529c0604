/*
 * Turns one typed character into an outcome, from the character and the KeyContext alone; no
 * command is run here. The tests go from the general to the particular: the enabled flag, the shot
 * prompt, letters and Enter, the continue panel, then the digit as the current panel reads it. The
 * first test that applies decides, so their order settles what a key means. A key without a
 * meaning at that point gives an empty outcome.
 */
#include "engine/control/GameKeys.h"

#include <cctype>

namespace engine {

namespace {

KeyOutcome command(CommandId id, int option = 0) { return {KeyAction::Command, Command{id, option}}; }

}  // namespace

KeyOutcome KeyToCommand(char typed, const KeyContext& k) {
    // toupper takes only values in the unsigned char range, so a negative char is cast first; 'r'
    // and 'R' then act alike.
    const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
    if (!k.keyListEnabled) return {};
    // While the prompt is up a key only hides it: a 7 typed now calls no shot.
    if (k.clickToShootShown) return {KeyAction::HideShotPrompt, {}};
    if (key == 'R' || key == 'V') return {KeyAction::ReplayShotVideo, {}};
    if (key == '\r' || key == 'C') {
        // Continue wins when both buttons are enabled.
        if (k.continueEnabled) return command(CommandId::Continue);
        if (k.cpuEnabled) return command(CommandId::Cpu);
        return {};
    }
    if (key < '0' || key > '9') return {};
    const int digit = key - '0';
    // Comes before the panel switch, so digits other than 1 do nothing here, whatever k.panel
    // holds.
    if (k.continuePanelShown) {
        if (digit != 1) return {};
        if (k.situation == Word::Shootout) return command(CommandId::Shootout);
        if (k.situation == Word::PenaltyShot) return command(CommandId::PenaltyShot);
        return {};
    }
    switch (k.panel) {
        case PlayCallPanel::Shootout:
            return digit == 1 ? command(CommandId::Shootout) : KeyOutcome{};
        case PlayCallPanel::PenaltyShot:
            return digit == 1 ? command(CommandId::PenaltyShot) : KeyOutcome{};
        case PlayCallPanel::EmptyNet:
            if (digit == 1) return command(CommandId::EmptyNetShoot);
            if (digit == 2) return command(CommandId::EmptyNetAdvance);
            if (digit == 3) return command(CommandId::EmptyNetClear);
            return {};
        case PlayCallPanel::Rush:
            if (digit == 1) return command(CommandId::Rush);
            if (digit == 2 && k.rushSetupEnabled) return command(CommandId::RushSetup);
            if (digit == 3) return command(CommandId::RushClear);
            return {};
        case PlayCallPanel::ShortHand:
            return digit >= 1 && digit <= 3 ? command(CommandId::ShortHandOption, digit) : KeyOutcome{};
        case PlayCallPanel::PowerPlay:
            return digit >= 1 && digit <= 2 ? command(CommandId::PowerPlayOption, digit) : KeyOutcome{};
        case PlayCallPanel::Shooter:
            if (digit == 1) return command(CommandId::Shoot);
            if (digit == 2) return command(CommandId::Penetrate);
            if (digit == 3 && k.shooterPassEnabled) return command(CommandId::Pass);
            if (digit == 4) return command(CommandId::PassSafe);
            return {};
        case PlayCallPanel::Balanced:
            if (digit < 1 || digit > 4) return {};
            // The neutral-zone panel's buttons are options 2..4.
            if (k.situation == Word::NeutralZone) {
                // Keys 1..3 become options 2..4; a 4 would give option 5.
                if (digit == 4) return {};  // no fourth button there
                return command(CommandId::OffenseOption, digit + 1);
            }
            return command(CommandId::OffenseOption, digit);
        case PlayCallPanel::Offense:
            // With 4 entries a 5 matches nothing below and comes back empty; a longer list still
            // stops at 6, leaving 7..9 to the buttons.
            if (digit >= 1 && digit <= k.playCallListEntries && digit <= 6)
                return command(CommandId::PlayCallList, digit);
            if (digit == 7 && k.offenseShootEnabled) return command(CommandId::OffenseShoot);
            if (digit == 8 && k.offensePassEnabled) return command(CommandId::OffensePass);
            if (digit == 9 && k.offenseClearEnabled) return command(CommandId::OffenseClear);
            if (digit == 0 && k.retreatEnabled) return command(CommandId::Retreat);
            return {};
        case PlayCallPanel::None:
            return {};
    }
    return {};
}

}  // namespace engine
