#include "toolsettingpage.h"

ToolSettingPage::ToolSettingPage(QWidget *parent, Commrt *commrt, quint8 language)
    : QWidget(parent), commrt(commrt)
{
    Q_UNUSED(language);
}

ToolSettingPage::~ToolSettingPage() = default;

void ToolSettingPage::updateTelemetryInfo() {}
