#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kv {

class TProgramUser;
class TSirketBaglanti;

struct TYuruyenYaziSatiri
{
    QString yazi;
    int sure = 0; // seconds on the strip
};

// The texts of the scrolling strip in turn: each once per cycle, read again after the last.
class TYuruyenYaziDongusu
{
public:
    using TOkuyucu = std::function<QList<TYuruyenYaziSatiri>()>;

    // The text to put on the strip now, or nothing (an empty list keeps the previous text).
    // okundu tells whether the list was read in this step.
    std::optional<TYuruyenYaziSatiri> tik(const TOkuyucu& oku, bool* okundu = nullptr);

private:
    QList<TYuruyenYaziSatiri> m_satirlar;
    bool m_acik = false;
    int m_i = 0;
};

// The texts of tb_YuruyenYazi the user sees.
QList<TYuruyenYaziSatiri> yuruyenYazilariOku(TSirketBaglanti& db, const TProgramUser& user);

// The "Tüm Mesajlar" list.
QStringList tumMesajlariOku(TSirketBaglanti& db, const TProgramUser& user);

} // namespace kv
