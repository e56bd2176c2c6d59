#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kv {

class TOturum;
class TSirketBaglanti;

// "Sanal Pos": a payment request on every showing and the distributor's payment page for its
// number, inside the program or in the system browser (PosExternal).
class TSanalPosSayfasi : public QWidget
{
    Q_OBJECT
public:
    TSanalPosSayfasi(TSirketBaglanti& db, TOturum& oturum, QWidget* parent = nullptr);

    // Where the pages go; tests replace them so that no web engine or browser is needed.
    std::function<void(const QUrl&)> icYukle; // the embedded view (made on first use)
    std::function<void(const QUrl&)> disAc;   // the system browser

    // The order road made its own request: the next showing makes none. False (and a notice)
    // when the address is not a web address: nothing is opened.
    bool siparisOdemesi(const QUrl& adres);
    // "Sayfayı Yenile": the site's entry page of the customer; no request.
    void yenile();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void ac(const QUrl& adres);

    TSirketBaglanti& m_db;
    TOturum& m_oturum;
    bool m_isaret = false; // one-shot mark of the order road
    QVBoxLayout* m_duzen;
    QLabel* m_disMesaj;
    QPushButton* m_yenile;
    QWidget* m_gorunum = nullptr;
};

} // namespace kv
