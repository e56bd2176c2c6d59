#pragma once

#include <QLineEdit>
#include <optional>

namespace kv {

// A number typed and shown the Turkish way ("1.250,75"). Input that cannot be read as a
// whole, or lies outside the allowed range, is refused with a message and left as typed:
// the box never rewrites what the user wrote into some other number. A box without decimals
// refuses a fraction.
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
    // Up and Down add or take this step from a readable value, within the range (0: off).
    void setAdim(double adim) { m_adim = adim; }
    double adim() const { return m_adim; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int m_ondalik;
    double m_enAz;
    double m_enCok;
    double m_adim = 0;
};

} // namespace kv
