#pragma once

#include "signin/Rehber.h"
#include "db/SirketBaglanti.h"

#include <QColor>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace kv {

// The generic lookup dialog: filter boxes on the left, the result grid on the right.
class TBaseRehberForm : public QDialog
{
    Q_OBJECT
public:
    TBaseRehberForm(TSirketBaglanti& db, QWidget* parent = nullptr);

    void kur(const TRehberTanim& tanim, const TRehberKisit& kisit);
    // One filter box (named after the column) and one grid column.
    void TextEditCreate(const QString& fieldName, const QString& fieldCaption, int fieldWidth);

    QString TableName;
    QString ReturnField;
    QString ReturnValue;
    QString SortField;
    QString FocusControlName;

    void Bul();
    bool Sec(); // false when there is nothing to choose
    bool sonucVar() const;
    bool bitti() const { return m_bitti; }
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TSirketBaglanti& m_db;
    TRehberKisit m_kisit;
    QList<TRehberKolon> m_kolonlar;
    QList<QLineEdit*> m_filtreler;
    int fPos = 0;
    bool m_acik = false; // a search has run
    bool m_bitti = false;
    TSonuc m_sonuc;

    QWidget* m_solPanel;
    QTableView* m_grid;
    QStandardItemModel* m_model;
    QPushButton* m_btnBul;
    QPushButton* m_btnTamam;
    QPushButton* m_btnIptal;
};

// Builds, shows and frees a lookup dialog; the chosen code or empty. The mandatory flag is
// the caller's business: the dialog does not enforce it.
class TRehber
{
public:
    static QString RehberCreate(TSirketBaglanti& db, TRehberListType xRehber, bool bZorunlu,
                                const TRehberKisit& kisit = {}, QWidget* parent = nullptr);

    // Background colour of the lookup and password dialogs: the main window's.
    static void setFormRengi(const QColor& renk);
    static QColor formRengi();

    // Tests drive the dialog before it runs (it is modal).
    static void setAcilisKancasi(std::function<void(TBaseRehberForm&)> kanca);
};

} // namespace kv
