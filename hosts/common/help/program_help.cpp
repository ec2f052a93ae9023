/*
 * Builds the text of --help in Finnish and English as strings; nothing is printed here.
 * gameDescription, gameKeys and placesChoices each return one block, and headlessUsage joins the
 * three with the options and exit codes of the headless runner. Each block ends in a single line
 * break, so whoever joins blocks puts the empty lines between them. The figures in the wording are
 * typed in by hand, not read from constants, so a changed rule has to be changed here too.
 */
#include "help/program_help.h"

namespace nalle {

std::string gameDescription()
{
    // Adjacent literals become one string when compiled, so a line without its own line break
    // would run into the next.
    return "nalle - maantietopeli / a geography quiz\n"
           "\n"
           "Peli merkitsee maailmankartalle paikan ja näyttää sen valtion tai pääkaupungin;\n"
           "kirjoita toinen nimi kirjain kerrallaan. Jokainen oikea sana nostaa punaisen\n"
           "pallon varassa roikkuvaa nallea askeleen lähemmäs hunajaa, ja seitsemäs väärä\n"
           "kirjain puhkaisee pallon. Yhdeksällä oikealla sanalla voitat pelin.\n"
           "The game marks a place on the world map and shows its capital or its country;\n"
           "type the other name letter by letter. Every right word lifts the bear under its\n"
           "red balloon a step towards the honey, the seventh wrong letter bursts the\n"
           "balloon. Nine words win the game.\n";
}

std::string gameKeys()
{
    // Keys start after 2 spaces and their meanings after 17; a line that begins with a slash there
    // carries on the entry above in English.
    return "Näppäimet / keys:\n"
           "  Enter          jatka alkuruudusta ja ohjeista / go on (title and instructions)\n"
           "  V tai K        kirjoitatko valtioita (V) vai pääkaupunkeja (K)\n"
           "                 / write countries (V) or capitals (K)\n"
           "  kirjaimet      arvaa kirjain; ä ja ö omilla näppäimillään\n"
           "                 / guess a letter, type ä and ö as they are\n"
           "  1 tai Esc      sanan tai pelin jälkeen: jatka (1) tai lopeta (Esc)\n"
           "                 / after a word or a game: go on (1) or leave (Esc)\n";
}

// Every line, the first included, gets `indent` spaces in front and a line break behind, so the
// caller's text must already have ended its line. The spaces go before the text, so letters of two
// bytes in UTF-8, such as ä, do not upset the alignment.
std::string placesChoices(std::size_t indent)
{
    // One entry is one printed line, and the loop below takes them all, so adding an entry needs
    // no count changed.
    static const char* const kLines[] = {
        "kaikki: kaikki 62 paikkaa (oletus) / every place (default)",
        "eurooppa, aasia, amerikka, afrikka, oseania: alueet,",
        "pilkuin yhdessä (eurooppa,afrikka); alle 9 paikkaa",
        "täydennetään kartalla lähimmillä / regions, combined",
        "with commas; fewer than 9 places are topped up with the",
        "nearest on the map",
        "harjoittele: väärin menneet paikat, useimmin ja viimeksi",
        "väärin menneet ensin, 9:ään asti kysymättömillä",
        "/ practice: the places missed, most often and latest first,",
        "topped up to 9 with places not yet asked",
    };
    std::string text;
    for (const char* line : kLines) text += std::string(indent, ' ') + line + '\n';
    return text;
}

std::string headlessUsage()
{
    // The chain starts with a std::string, which is what lets + join the literals; two bare
    // literals cannot be added. The 22 given to placesChoices is where the option texts start: two
    // spaces, --places, a space, NIMET and six spaces, 2 + 8 + 1 + 5 + 6.
    return gameDescription() +
           "\n"
           "nalle --headless pelaa ilman ikkunaa ja ääntä näppäinskriptin mukaan\n"
           "virtuaalikellolla ja kirjoittaa tiedostoihin, mitä ruudulla näkyi ja mitä\n"
           "kaiuttimesta kuului. Se on tehty testejä ja skriptejä varten.\n"
           "nalle --headless plays without a window or sound, from a key script on a virtual\n"
           "clock, and writes what it showed and sounded to files, for tests and scripts.\n"
           "\n"
           "Käyttö / usage:\n"
           "  nalle --headless [--keys SCRIPT | --keys-file FILE] [--clock HH:MM:SS.hh]\n"
           "                   [--pixels OUT.pgm] [--screen OUT.png] [--text OUT.txt]\n"
           "                   [--events OUT.log] [--sound OUT.wav] [--summary OUT.jsonl]\n"
           "                   [--places NIMET [--history DIR]]\n"
           "\n"
           "  --keys SCRIPT       painettavat näppäimet / the keys: characters, {ENTER}\n"
           "                      {ESC} {UP} {DOWN} {LEFT} {RIGHT} {F1}..{F10}, {#N} (code N),\n"
           "                      {{ for {\n"
           "  --keys-file FILE    samat tiedostosta, myös tallenne / the same from a file;\n"
           "                      a recording (nalle --record) plays its game again exactly\n"
           "  --clock HH:MM:SS.hh alkukellonaika; se ratkaisee kysyttävät paikat / the\n"
           "                      starting time of day, which picks the places asked\n"
           "                      (default 00:00:00.00)\n"
           "  --pixels OUT.pgm    ruudun värinumerot / the screen's colour numbers, 320x200\n"
           "  --screen OUT.png    ruutu väreineen / the screen in its colours, 320x200\n"
           "  --text OUT.txt      ruudun teksti / the screen read back as text\n"
           "  --events OUT.log    tauot, äänet ja sävelmät / the delays, tones and tunes\n"
           "  --sound OUT.wav     ääni / the sound, 22050 Hz mono\n"
           "  --summary OUT.jsonl kierrokset ja pelit / each round's place, answer and wrong\n"
           "                      letters, and each game, as JSON Lines\n"
           "  --places NIMET      kysyttävät paikat / the places the games ask:\n" +
           placesChoices(22) +
           "  --history DIR       pelit, joista harjoittele lukee / the kept games practice\n"
           "                      reads (the window keeps them, nalle --tulokset)\n"
           "  --help              tämä ohje / this text\n"
           "\n" +
           gameKeys() +
           "\n"
           "Paluuarvot / exit codes: 0 Esc tai skripti loppui / Esc or the script ran out,\n"
           "1 \"Illegal function call\", 2 virheellinen syöte / bad input (one line on stderr),\n"
           "3 muisti loppui / out of memory, 128+N signaali N / ended by signal N.\n";
}

}  // namespace nalle
