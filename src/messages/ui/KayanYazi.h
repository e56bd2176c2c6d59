#pragma once

#include <QTimer>
#include <QWidget>

namespace kv {

// The scrolling strip: one text moving from right to left, two pixels per step.
class TKayanYazi : public QWidget
{
    Q_OBJECT
public:
    explicit TKayanYazi(QWidget* parent = nullptr);
    QString metin() const { return m_metin; }
    void setMetin(const QString& metin);
    // The delay between two steps; 0 or less stands still.
    void setGecikme(int ms);
    void baslat();
    void durdur();
    bool kayiyor() const { return m_adim.isActive(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_metin;
    QTimer m_adim;
    int m_x = 0;
};

// A picture that answers a double click (banners and footer).
class TBannerResmi : public QWidget
{
    Q_OBJECT
public:
    explicit TBannerResmi(QWidget* parent = nullptr);
    void setResim(const QByteArray& veri);
    bool resimVar() const { return !m_resim.isNull(); }

signals:
    // A double click, or Enter/Space while the picture has the focus.
    void ciftTiklandi();
    // The arrow keys while the picture has the focus.
    void geri();
    void ileri();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPixmap m_resim;
};

} // namespace kv
