#pragma once

#include "core/ProgramUser.h"

#include <QDialog>

namespace kv {

// "Müşteri Bilgileri": the served customer's title, address, province and telephone.
class TfrmMusteriBilgi : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMusteriBilgi(const TProgramUser& user, QWidget* parent = nullptr);
};

} // namespace kv
