/*
 * Builds the game's message and number texts as fresh strings from fixed wording, keeping no
 * state. The completion text and strip items share one number format, while the counter pads its
 * own.
 */
#include "GameTexts.h"

#include "ProgramNames.h"

namespace {
const char* const CompletionHeadline = "おめでどう\u3000完成です！！";
const char* const PlusCountWords = "反転回数は";
const char* const DiagCountWords = "回数は";
const char* const CountTail = "回です。";
const char* const GiveUpQuestion = "ギブアップしますか？";
const char* const ExitTail = "を終了します。";
} // namespace

std::string GameTexts::boxTitle()
{
    return ProgramNames::Title;
}

std::string GameTexts::completion(bool plusMove, int count)
{
    // The first piece must be a std::string, since two char pointers cannot be added. A plus move
    // at count 12 ends in "反転回数は 12回です。".
    return std::string(CompletionHeadline) + "\r\n" + (plusMove ? PlusCountWords : DiagCountWords)
        + withSignPosition(count) + CountTail;
}

std::string GameTexts::giveUpQuestion()
{
    return GiveUpQuestion;
}

std::string GameTexts::exitQuestion()
{
    return std::string(ProgramNames::Title) + ExitTail;
}

std::string GameTexts::counter(int count)
{
    // Unlike a strip item, a negative number would keep the leading space here: -3 gives " -3 ".
    return " " + std::to_string(count) + " ";
}

std::string GameTexts::stripNumber(int number)
{
    return withSignPosition(number) + " ";
}

std::string GameTexts::withSignPosition(int number)
{
    // Zero counts as unsigned and gives " 0".
    return (number < 0 ? "" : " ") + std::to_string(number);
}
