/*
 * Prints the fixed texts of the title, instructions, mode choice, waiting and prompts. Most go
 * through printAt, which places each text at its own cell; the instructions run on from a single
 * starting cell. None of these functions clears the screen or waits for a key, so the caller does
 * both.
 */
#include "screens.h"

#include <string_view>

#include "text.h"

namespace nalle {
namespace {

struct PlacedText {
    int row;
    int column;
    std::string_view text;
};

// Converting here lets the tables above stay readable UTF-8 while each letter still takes one
// screen cell.
void printAt(Screen& screen, const PlacedText& placed)
{
    screen.locate(placed.row, placed.column);
    screen.printText(cp437Text(placed.text), true);
}

constexpr PlacedText kTitleTexts[] = {
    {2, 28, "  VELMORAN"},
    {4, 28, " TORMAKE JA"},
    {6, 28, "SALMORINKAAT"},
    {10, 28, "   PAINA"},
    {12, 28, "  <ENTER>"},
    {14, 28, "JATKAAKSESI"},
};

// Printed one after another from row 1, column 2; each line end moves to the next row.
constexpr std::string_view kInstructionLines[] = {
    "T O R M A K E  J A  R I M P A L O O T",
    "",
    "",
    "Pelissä sinun  on  kirjoitettava annetun",
    "valtion  pääkaupunki, tai  valtio, jossa",
    "kaupunki sijaitsee.  Kaikki sanasta löy-",
    "tyvät samat  kirjaimet  tulevat näkyviin",
    "yhdellä   painalluksella.  Nalle  nousee",
    "ylöspäin  aina  oikeasta   vastauksesta.",
    "Seitsemän virhettä lopettaa pelin.",
    "",
    "",
    "Tehtävä jatkuu <ENTER> -näppäimestä.",
};

// Of the two keys offered, loadPlaces tests only for K.
constexpr PlacedText kModePrompt[] = {
    {5, 3, "JOS HALUAT KIRJOITTAA VALTIOI-"},
    {7, 3, "   TA, PAINA NÄPPÄINTÄ <V>"},
    {10, 3, "JOS HALUAT KIRJOITTAA KAUPUN-"},
    {12, 3, "  KEJA, PAINA NÄPPÄINTÄ <K>"},
};

constexpr PlacedText kEndPrompt[] = {
    {15, 14, " 1 = UUSI PELI"},
    {16, 14, " <ESC>=SYSTEM "},
};

}  // namespace

void printTitleTexts(Screen& screen)
{
    for (const PlacedText& placed : kTitleTexts) printAt(screen, placed);
}

void showInstructions(Screen& screen)
{
    screen.locate(1, 2);
    // Empty lines must be printed too, as they move the cursor down a row.
    for (std::string_view line : kInstructionLines) screen.printText(cp437Text(line), true);
}

void printModePrompt(Screen& screen)
{
    for (const PlacedText& placed : kModePrompt) printAt(screen, placed);
}

void printWaitingText(Screen& screen)
{
    printAt(screen, {10, 13, "ODOTA HETKI ..."});
}

void printContinuePrompt(Screen& screen)
{
    printAt(screen, {23, 2, "1=UUSI  <ESC>=SYSTEM"});
}

void printEndPrompt(Screen& screen)
{
    for (const PlacedText& placed : kEndPrompt) printAt(screen, placed);
}

}  // namespace nalle
