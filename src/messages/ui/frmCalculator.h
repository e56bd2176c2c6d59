#pragma once

#include "messages/HesapMakinesi.h"

#include <QDialog>

class QLineEdit;

namespace kv {

// "Hesap Makinası": stays on top; Esc closes it; keys and buttons both work.
class TfrmCalculator : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCalculator(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void bas(const QString& tus);
    THesapMakinesi m_hesap;
    QLineEdit* m_ekran;
};

} // namespace kv
