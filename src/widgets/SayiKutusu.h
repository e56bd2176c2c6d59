#pragma once

#include <QLineEdit>
#include <optional>

namespace kv {

// A number typed and shown the Turkish way ("1.250,75"). Input that cannot be read as a
// whole, or lies outside the allowed range, is refused with a message and left as typed:
// the box never rewrites what the user wrote into some other number.
class TSayiKutusu : public QLineEdit
{
    Q_OBJECT
public:
    TSayiKutusu(int ondalik, double enAz, double enCok, QWidget* parent = nullptr);

    void setDeger(double deger);
    // The value when the text reads as a number within the range.
    std::optional<double> deger() const;
    // The value, or the refusal: a notice, the focus back on the box with its text selected.
    std::optional<double> oku();

    int ondalik() const { return m_ondalik; }

private:
    int m_ondalik;
    double m_enAz;
    double m_enCok;
};

} // namespace kv
