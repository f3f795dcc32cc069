#include "updatesettingpage.h"

updatesettingpage::updatesettingpage(QWidget *parent, Commrt *commrt, quint8 language)
    : QWidget(parent), link(commrt), language(language)
{
}

updatesettingpage::~updatesettingpage() = default;

void updatesettingpage::refreshDeviceInfo() {}
