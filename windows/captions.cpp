#include "windows/captions.h"

namespace tamblor {

QString Beschriftungstext(Ziel ziel, Fassung fassung) {
    const Beschriftungszeile& zeile = Zeile_Von(ziel);
    switch (fassung) {
    case Fassung::Entwurf:
        return QString::fromUtf8(zeile.entwurf);
    case Fassung::Deutsch:
        return QString::fromUtf8(zeile.deutsch);
    case Fassung::Englisch:
        return QString::fromUtf8(zeile.englisch);
    }
    return {};
}

} // namespace tamblor
