#pragma once

#include "orders/TeklifKarari.h"

#include <QDialog>

class QTextEdit;

namespace kv {

// "Teklif Karar Ekranı": the desk accepts an offer request (its product goes into the
// customer's basket with the requested discount) or rejects it, with an answer.
class TfrmTeklifKarar : public QDialog
{
    Q_OBJECT
public:
    TfrmTeklifKarar(TTeklifKarari& karar, const TTeklif& teklif, QWidget* parent = nullptr);

    void kabulEt();
    void reddet();
    // Escape asks the reject question.
    void reject() override { reddet(); }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    TTeklifKarari& m_karar;
    TTeklif m_teklif;
    QTextEdit* m_cevap;
};

} // namespace kv
