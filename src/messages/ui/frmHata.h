#pragma once

#include "core/HataRaporu.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kv {

class TKurulum;

// The error window: shows one error, mails or saves its report, or ends the program.
class TfrmHata : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHata(const THataKaydi& kayit, QWidget* parent = nullptr);

    // Sends the report; true when the mail went out.
    void setMailGonderici(std::function<bool(const QStringList& rapor)> fn) { m_mailGonderici = std::move(fn); }
    // Asks where to save; empty when the user cancels.
    void setDosyaSecici(std::function<QString(const QString& onerilenAd)> fn) { m_dosyaSecici = std::move(fn); }

    THataPencereSonucu sonuc() const { return m_sonuc; }
    const THataKaydi& kayit() const { return m_kayit; }

    // A name without extension gets ".html".
    static QString htmlUzantili(const QString& yol);

    void btnPOSTAClick();
    void btnKAYDETClick();
    void btnDEVAMClick();
    void btnExitClick();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    QString dosyaSor(const QString& onerilenAd);

    THataKaydi m_kayit;
    THataPencereSonucu m_sonuc = THataPencereSonucu::Devam;
    std::function<bool(const QStringList&)> m_mailGonderici;
    std::function<QString(const QString&)> m_dosyaSecici;
};

// The window-backed error window of the program: one TfrmHata per error, the report mailed
// with the installation's mail settings.
class THataPenceresi : public IHataPenceresi
{
public:
    explicit THataPenceresi(const TKurulum* kurulum) : m_kurulum(kurulum) {}
    THataPencereSonucu goster(const THataKaydi& kayit) override;

    // Mails a report with the installation's settings; false on any failure.
    static bool raporuPostala(const TKurulum* kurulum, const QString& sirket, const QStringList& rapor);

private:
    const TKurulum* m_kurulum;
};

} // namespace kv
