#include "help/program_help.h"

namespace nalle {

std::string gameDescription()
{
    return "nalle - maantietovisa / a geography quiz\n"
           "\n"
           "Kartalle merkitään paikka ja sen pääkaupunki tai maa; kirjoita toinen nimi\n"
           "kirjain kirjaimelta. Oikea sana nostaa punaisen pallon varassa roikkuvaa nallea\n"
           "askeleen hunajaa kohti, seitsemäs väärä kirjain puhkaisee pallon. Yhdeksän sanaa\n"
           "voittaa pelin.\n"
           "The game marks a place on the world map and shows its capital or its country;\n"
           "type the other name letter by letter. Every right word lifts the bear under its\n"
           "red balloon a step towards the honey, the seventh wrong letter bursts the\n"
           "balloon. Nine words win the game.\n";
}

std::string gameKeys()
{
    return "Näppäimet / keys:\n"
           "  Enter          jatka / go on (title and instructions)\n"
           "  V tai K        kirjoita maat (V) tai pääkaupungit (K)\n"
           "                 / write countries (V) or capitals (K)\n"
           "  kirjaimet      arvaa kirjain, ä ja ö sellaisinaan\n"
           "                 / guess a letter, type ä and ö as they are\n"
           "  1 tai Esc      sanan tai pelin jälkeen: jatka (1) tai lopeta (Esc)\n"
           "                 / after a word or a game: go on (1) or leave (Esc)\n";
}

std::string headlessUsage()
{
    return gameDescription() +
           "\n"
           "nalle --headless pelaa ilman ikkunaa ja ääntä avainskriptistä virtuaalikellolla ja\n"
           "kirjoittaa näkyneen ja kuuluneen tiedostoihin, testeille ja skripteille.\n"
           "nalle --headless plays without a window or sound, from a key script on a virtual\n"
           "clock, and writes what it showed and sounded to files, for tests and scripts.\n"
           "\n"
           "Käyttö / usage:\n"
           "  nalle --headless [--keys SCRIPT | --keys-file FILE] [--clock HH:MM:SS.hh]\n"
           "                   [--pixels OUT.pgm] [--screen OUT.png] [--text OUT.txt]\n"
           "                   [--events OUT.log] [--sound OUT.wav]\n"
           "\n"
           "  --keys SCRIPT       näppäimet / the keys: characters, {ENTER} {ESC} {UP} {DOWN}\n"
           "                      {LEFT} {RIGHT} {F1}..{F10}, {#N} (code N), {{ for {\n"
           "  --keys-file FILE    samat tiedostosta, myös tallenne / the same, read from a file;\n"
           "                      a recording (nalle --record) plays its game again exactly\n"
           "  --clock HH:MM:SS.hh kellonaika alussa, valitsee paikat / the starting time of\n"
           "                      day, which picks the places (default 00:00:00.00)\n"
           "  --pixels OUT.pgm    ruudun värinumerot / the screen's colour numbers, 320x200\n"
           "  --screen OUT.png    ruutu väreineen / the screen in its colours, 320x200\n"
           "  --text OUT.txt      ruudun teksti / the screen read back as text\n"
           "  --events OUT.log    tauot, äänet ja sävelmät / the delays, tones and tunes\n"
           "  --sound OUT.wav     ääni / the sound, 22050 Hz mono\n"
           "  --help              tämä ohje / this text\n"
           "\n" +
           gameKeys() +
           "\n"
           "Paluuarvot / exit codes: 0 Esc tai skripti loppui / Esc or the script ran out,\n"
           "1 \"Illegal function call\", 2 virheellinen syöte / bad input (one line on stderr),\n"
           "3 muisti loppui / out of memory, 128+N signaali N / ended by signal N.\n";
}

}  // namespace nalle
