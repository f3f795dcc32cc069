#ifndef SERIALLINE_H
#define SERIALLINE_H

class QSerialPort;

// The controller's line, for its application and its bootloader alike: 115,200 baud, 8 data bits,
// no parity, one stop bit, no flow control.
class SerialLine
{
public:
    static constexpr int BaudRate = 115200;
    // A start bit, eight data bits and a stop bit.
    static constexpr int BitsPerByte = 10;

    static void configure(QSerialPort &port);
};

#endif
