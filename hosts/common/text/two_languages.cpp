/*
 * Turns the error of a failed call into a message in Finnish and English. The Finnish comes from a
 * fixed table, or gives the bare number when the table has no entry, while the English is the
 * system's own text.
 */
#include "text/two_languages.h"

#include <cerrno>
#include <cstring>

namespace nalle {

namespace {

// The reasons a player meets with files; others are named by their number.
const char* finnishReason(int error)
{
    switch (error) {
    case ENOENT: return "tiedostoa tai kansiota ei ole";
    case EACCES: return "ei lupaa";
    case EPERM: return "ei sallittu";
    case EISDIR: return "se on kansio";
    case ENOTDIR: return "polun osa ei ole kansio";
    case ENOSPC: return "levy on täynnä";
#ifdef EDQUOT
    case EDQUOT: return "levytila on käytetty";
#endif
    case EROFS: return "levylle ei voi kirjoittaa";
    case ELOOP: return "liian monta linkkiä";
    case ENAMETOOLONG: return "liian pitkä nimi";
    case EEXIST: return "on jo olemassa";
    case EPIPE: return "lukija sulki putken";
    case EIO: return "laitteen luku- tai kirjoitusvirhe";
    case EMFILE:
    case ENFILE: return "liian monta tiedostoa auki";
    case ENXIO: return "laitetta ei ole";
    case EINTR: return "keskeytetty";
    case ENOMEM: return "muisti loppui";
    case EFBIG: return "tiedosto on liian suuri";
    case ETXTBSY: return "tiedosto on käytössä";
    case EBUSY: return "laite tai tiedosto on käytössä";
    default: return nullptr;
    }
}

}  // namespace

TwoLanguages systemError(int error)
{
    // Null means the table has no entry: an unlisted error 200 becomes "järjestelmän virhe 200".
    const char* finnish = finnishReason(error);
    return TwoLanguages{finnish ? finnish : "järjestelmän virhe " + std::to_string(error), std::strerror(error)};
}

TwoLanguages systemError(const std::error_code& error)
{
    // The table holds errno numbers, and in another category the same number can mean something
    // else: Windows' own error 5 is access denied, errno 5 is EIO. Such values therefore keep
    // their number in Finnish.
    if (error.category() == std::generic_category()) return systemError(error.value());
    return TwoLanguages{"järjestelmän virhe " + std::to_string(error.value()), error.message()};
}

}  // namespace nalle
