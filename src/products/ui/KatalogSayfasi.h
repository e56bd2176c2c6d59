#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

namespace kv {

class TListeSayfasi;
class TSirketBaglanti;
class TWebGorunumu;

// "Kataloglar": the distributor's catalogue addresses; the chosen one opens in the program's
// web view, or in the system browser when the installation says so.
class TKatalogSayfasi : public QWidget
{
    Q_OBJECT
public:
    TKatalogSayfasi(TSirketBaglanti& db, bool tarayicida, QWidget* parent = nullptr);

    // Where the pages go; tests replace them so that no web engine or browser is needed.
    std::function<void(const QUrl&)> icYukle;
    std::function<void(const QUrl&)> disAc;

    void yukle();
    // Opens the focused catalogue; an address that is not an absolute web address is refused
    // with a notice. True when a page was opened.
    bool katalogAc();
    TListeSayfasi* liste() const { return m_liste; }

private:
    TSirketBaglanti& m_db;
    bool m_tarayicida;
    TListeSayfasi* m_liste;
    TWebGorunumu* m_web;
};

} // namespace kv
