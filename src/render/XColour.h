// An RGB colour with a transparency byte: line, fill, text and shadow colours of figures and painters.
#pragma once

#include <cstdint>

class XDataInputStream;
class XDataOutputStream;

class XColour
{
public:
    constexpr XColour() = default;
    constexpr XColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t transparency = 0)
        : red(red), green(green), blue(blue), transparency(transparency)
    {
    }

    static constexpr XColour Black() { return XColour(0, 0, 0); }
    static constexpr XColour Red() { return XColour(255, 0, 0); }
    static constexpr XColour Green() { return XColour(0, 255, 0); }
    static constexpr XColour Blue() { return XColour(0, 0, 255); }
    static constexpr XColour White() { return XColour(255, 255, 255); }
    static constexpr XColour Yellow() { return XColour(255, 255, 0); }
    static constexpr XColour DefaultText() { return XColour(0, 0, 0); }
    static constexpr XColour DefaultShadow() { return XColour(102, 102, 102); }

    uint8_t GetRed() const { return red; }
    uint8_t GetGreen() const { return green; }
    uint8_t GetBlue() const { return blue; }
    // 0 is opaque; the Cairo painter draws with opacity 1 - transparency / 255.
    uint8_t GetTransparency() const { return transparency; }
    void SetRed(uint8_t value) { red = value; }
    void SetGreen(uint8_t value) { green = value; }
    void SetBlue(uint8_t value) { blue = value; }
    void SetTransparency(uint8_t value) { transparency = value; }

    bool IsEqual(const XColour& other) const;
    bool operator==(const XColour& other) const { return IsEqual(other); }
    bool operator!=(const XColour& other) const { return !IsEqual(other); }

    // Four bytes: red, green, blue, transparency.
    void Write(XDataOutputStream& out) const;
    // False when the stream has failed (now or before); the bytes not read are then 0.
    bool Read(XDataInputStream& in);

private:
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t transparency = 0;
};
