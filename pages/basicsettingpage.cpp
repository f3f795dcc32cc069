#include "basicsettingpage.h"

BasicSettingPage::BasicSettingPage(QWidget *parent, Commrt *commrt, quint8 language)
    : QWidget(parent), commrt(commrt)
{
    Q_UNUSED(language);
}

BasicSettingPage::~BasicSettingPage() = default;

void BasicSettingPage::updatePage() {}

void BasicSettingPage::updateTelemetryInfo() {}
