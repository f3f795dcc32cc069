<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Commrt</name>
    <message>
        <source>Not connected to the controller: nothing was changed or sent.</source>
        <translation>Not connected to the controller: nothing was changed or sent.</translation>
    </message>
    <message>
        <source>The controller&apos;s parameters have not been read yet: nothing was changed or sent.</source>
        <translation>The controller&apos;s parameters have not been read yet: nothing was changed or sent.</translation>
    </message>
    <message>
        <location filename="../link/commrt.cpp" line="272"/>
        <source>%1: the user is not in the dialout group (add it with &quot;sudo usermod -aG dialout $USER&quot;, then log in again)</source>
        <translation>%1: the user is not in the dialout group (add it with &quot;sudo usermod -aG dialout $USER&quot;, then log in again)</translation>
    </message>
</context>
</TS>
