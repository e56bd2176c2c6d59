#include "core/IniDosya.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QSet>

namespace kv {

namespace {
QString g_programKlasoru;
std::function<void(const QString&)> g_okumaHatasi;
QMutex g_bildirilenKilit;
QSet<QString> g_bildirilen;

QString bolumAdi(const QString& satir)
{
    const QString s = satir.trimmed();
    if (s.size() >= 2 && s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')))
        return s.mid(1, s.size() - 2).trimmed();
    return {};
}

bool bolumSatiriMi(const QString& satir)
{
    const QString s = satir.trimmed();
    return s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']'));
}

// Key of a "key=value" line; empty for comments and other lines.
QString anahtarAdi(const QString& satir)
{
    const QString s = satir.trimmed();
    if (s.isEmpty() || s.startsWith(QLatin1Char(';')) || s.startsWith(QLatin1Char('#')))
        return {};
    const int esit = s.indexOf(QLatin1Char('='));
    return esit <= 0 ? QString() : s.left(esit).trimmed();
}

QString tamYol(const QString& dosya)
{
    return QFileInfo(dosya).isAbsolute() ? dosya : QDir(ProgramKlasoru()).filePath(dosya);
}
} // namespace

TIniDosya::TIniDosya(const QString& yol) : m_yol(yol) {}

bool TIniDosya::oku()
{
    m_satirlar.clear();
    QFile f(m_yol);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString metin = QString::fromUtf8(f.readAll());
    if (metin.startsWith(QChar(0xFEFF)))
        metin.remove(0, 1);
    metin.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_satirlar = metin.split(QLatin1Char('\n'));
    if (!m_satirlar.isEmpty() && m_satirlar.last().isEmpty())
        m_satirlar.removeLast();
    return true;
}

bool TIniDosya::yaz() const
{
    QSaveFile f(m_yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // It holds the program key and the enciphered logins: its owner's eyes only.
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    QByteArray veri;
    for (const QString& s : m_satirlar) {
        veri += s.toUtf8();
        veri += "\r\n";
    }
    if (f.write(veri) != veri.size())
        return false;
    return f.commit();
}

int TIniDosya::bolumBul(const QString& bolum) const
{
    for (int i = 0; i < m_satirlar.size(); ++i)
        if (bolumSatiriMi(m_satirlar[i]) && bolumAdi(m_satirlar[i]).compare(bolum, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TIniDosya::anahtarBul(const QString& bolum, const QString& anahtar) const
{
    const int b = bolumBul(bolum);
    if (b < 0)
        return -1;
    for (int i = b + 1; i < m_satirlar.size() && !bolumSatiriMi(m_satirlar[i]); ++i)
        if (anahtarAdi(m_satirlar[i]).compare(anahtar, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TIniDosya::varMi(const QString& bolum, const QString& anahtar) const
{
    return anahtarBul(bolum, anahtar) >= 0;
}

QString TIniDosya::deger(const QString& bolum, const QString& anahtar, const QString& varsayilan) const
{
    const int i = anahtarBul(bolum, anahtar);
    if (i < 0)
        return varsayilan;
    const QString& s = m_satirlar[i];
    return s.mid(s.indexOf(QLatin1Char('=')) + 1).trimmed();
}

bool TIniDosya::setDeger(const QString& bolum, const QString& anahtar, const QString& deger)
{
    // A line break would start a line of its own: a value could plant keys or sections.
    const auto satirSonuVar = [](const QString& s) {
        return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
    };
    if (satirSonuVar(bolum) || satirSonuVar(anahtar) || satirSonuVar(deger) || bolum.contains(QLatin1Char(']')) ||
        anahtar.contains(QLatin1Char('=')) || anahtar.trimmed().isEmpty())
        return false;
    const int i = anahtarBul(bolum, anahtar);
    if (i >= 0) {
        // The key keeps the spelling it has in the file.
        m_satirlar[i] = anahtarAdi(m_satirlar[i]) + QLatin1Char('=') + deger;
        return true;
    }
    const QString satir = anahtar + QLatin1Char('=') + deger;
    const int b = bolumBul(bolum);
    if (b < 0) {
        if (!m_satirlar.isEmpty() && !m_satirlar.last().trimmed().isEmpty())
            m_satirlar << QString();
        m_satirlar << QLatin1Char('[') + bolum + QLatin1Char(']') << satir;
        return true;
    }
    // After the last key of the section, before any blank lines that separate it from the next.
    int son = b;
    for (int j = b + 1; j < m_satirlar.size() && !bolumSatiriMi(m_satirlar[j]); ++j)
        if (!m_satirlar[j].trimmed().isEmpty())
            son = j;
    m_satirlar.insert(son + 1, satir);
    return true;
}

QString ProgramKlasoru()
{
    return g_programKlasoru.isEmpty() ? QCoreApplication::applicationDirPath() : g_programKlasoru;
}

void setProgramKlasoru(const QString& klasor)
{
    g_programKlasoru = klasor;
}

void setIniOkumaHatasiBildirici(std::function<void(const QString&)> bildirici)
{
    g_okumaHatasi = std::move(bildirici);
}

void IniOku(const QString& dosya, const QString& bolum, const QString& anahtar, QString& deger,
            const QString& varsayilan)
{
    TIniDosya ini(tamYol(dosya));
    if (!ini.oku()) {
        // Said once per file, not once per key read: a start reads a score of them.
        {
            QMutexLocker l(&g_bildirilenKilit);
            if (g_bildirilen.contains(ini.yol()))
                return;
            g_bildirilen.insert(ini.yol());
        }
        if (g_okumaHatasi)
            g_okumaHatasi(ini.yol());
        else
            qWarning() << "Ini dosyadan okunamadı:" << ini.yol();
        return;
    }
    {
        QMutexLocker l(&g_bildirilenKilit);
        g_bildirilen.remove(ini.yol()); // readable again: a new failure is news
    }
    deger = ini.deger(bolum, anahtar, varsayilan);
}

bool IniYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QString& deger)
{
    TIniDosya ini(tamYol(dosya));
    if (!ini.oku())
        return false;
    return ini.setDeger(bolum, anahtar, deger) && ini.yaz();
}

bool IniEvetHayir(const QString& deger)
{
    const QString s = deger.trimmed();
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong n = s.toLongLong(&ok);
    return ok && n != 0;
}

} // namespace kv
