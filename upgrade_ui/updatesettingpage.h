#ifndef UPDATESETTINGPAGE_H
#define UPDATESETTINGPAGE_H

#include <QWidget>

class Commrt;

// The firmware upgrade page: device and software information, and writing a firmware file into
// the controller through its bootloader.
class updatesettingpage : public QWidget
{
    Q_OBJECT
public:
    updatesettingpage(QWidget *parent, Commrt *commrt, quint8 language);
    ~updatesettingpage() override;

    void refreshDeviceInfo();

signals:
    // The page has closed the link's port to hand it to the bootloader.
    void displayCloseCOMPort();

private:
    Commrt *link;
    quint8 language;
};

#endif
