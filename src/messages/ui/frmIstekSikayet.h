#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kv {

class TIstekSikayet;

// "İstek Öneri Bildirimi": one line of text for the distributor.
class TfrmIstekSikayet : public QDialog
{
    Q_OBJECT
public:
    TfrmIstekSikayet(TIstekSikayet& istek, QWidget* parent = nullptr);
    void btnSepeteEkleClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TIstekSikayet& m_istek;
    QPlainTextEdit* m_mesaj;
};

} // namespace kv
