// The help-picture window: one sketch of the sign conventions of the main window's input,
// shown by the help buttons of the loads and restraints frames.
#pragma once

#include <QImage>
#include <QPointer>
#include <QVector>
#include <QWidget>

class QLabel;

class Frm_Help : public QWidget {
    Q_OBJECT
public:
    static constexpr int Nb_Images = 7;

    // The shared instance, created (and loaded, not shown) on first use; never destroyed
    // by the program while it runs.
    static Frm_Help &instance();
    static bool Loaded();
    // Hides the window when it exists, without creating it.
    static void Hide_IfLoaded();

    // Texts of the current language are applied unless the main window is loading.
    void Form_Load();
    // The window's text of the current language: its caption.
    void Apply_Texts();

    // Shows picture `index` (1 to 7) at its own size, in a window centred on `owner`
    // (the main window), without blocking it. Any other index does nothing.
    void Affiche_HelpImage(int index, QWidget *owner);
    // The picture shown last (1 to 7), 0 before any.
    int Current_Image() const { return m_current; }

    // Picture `index` drawn at its fixed size; a null image for an index outside 1 to 7.
    static QImage Picture(int index);

    QLabel *Img_Help = nullptr;
    QVector<QImage> Lst_Images; // pictures 1 to 7 at positions 0 to 6

private:
    Frm_Help();
    static QPointer<Frm_Help> s_instance;
    int m_current = 0;
};
