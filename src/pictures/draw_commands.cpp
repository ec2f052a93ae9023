#include "draw_commands.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "command_reader.h"
#include "illegal_function_call.h"

namespace nalle {
namespace {

struct Step {
    bool isMove = false;
    std::int8_t dx = 0;
    std::int8_t dy = 0;
};

// The eight step moves by letter, A to Z; y grows downwards. Looked up rather than
// compared letter by letter: the map's strings are mostly these moves in no fixed order.
constexpr std::array<Step, 26> kSteps = [] {
    std::array<Step, 26> steps{};
    const auto set = [&](char letter, int dx, int dy) { steps[static_cast<std::size_t>(letter - 'A')] = {true, static_cast<std::int8_t>(dx), static_cast<std::int8_t>(dy)}; };
    set('U', 0, -1);
    set('D', 0, 1);
    set('L', -1, 0);
    set('R', 1, 0);
    set('E', 1, -1);
    set('F', 1, 1);
    set('G', -1, 1);
    set('H', -1, -1);
    return steps;
}();

struct Offset {
    int dx;
    int dy;
};

constexpr int kMinScale = 1;
constexpr int kMaxScale = 255;
constexpr int kMaxQuarterTurns = 3;
constexpr int kMaxTurnDegrees = 360;

// Turns an offset counter-clockwise as seen on the screen (y down), so that a quarter
// turn makes a move right into a move up. Odd angles round to the nearest pixel.
Offset turned(Offset offset, int degrees)
{
    if (degrees == 0) return offset;  // nearly every move: no arithmetic at all
    switch (((degrees % 360) + 360) % 360) {
    case 0: return offset;
    case 90: return {offset.dy, -offset.dx};
    case 180: return {-offset.dx, -offset.dy};
    case 270: return {-offset.dy, offset.dx};
    default: break;
    }
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {static_cast<int>(std::lround(offset.dx * c + offset.dy * s)),
            static_cast<int>(std::lround(-offset.dx * s + offset.dy * c))};
}

class Interpreter {
public:
    Interpreter(Screen& screen, std::string_view commands) : screen_(screen), reader_(commands), pen_(screen.pen())
    {
    }

    void run()
    {
        while (!reader_.atEnd()) command(reader_.take());
    }

private:
    void command(char letter)
    {
        if (letter >= 'A' && letter <= 'Z') {
            const Step& step = kSteps[static_cast<std::size_t>(letter - 'A')];
            if (step.isMove) return stepMove(step.dx, step.dy);
        }
        switch (letter) {
        case 'M': return pointMove();
        case 'B': noDraw_ = true; return;
        case 'N': noMove_ = true; return;
        case 'C': return setColour();
        case 'S': return setScale();
        case 'A': return setQuarterTurns();
        case 'T': return setTurnAngle();
        case 'P': return paintAtPen();
        default: throw IllegalFunctionCall();
        }
    }

    // U D L R E F G H: the count is 1 when a letter or the end follows.
    void stepMove(int dx, int dy)
    {
        const int count = reader_.readCount();
        const int distance = scaled(count);
        moveBy({dx * distance, dy * distance});
    }

    // M x,y to an absolute point; with a sign first, both numbers are offsets.
    void pointMove()
    {
        const bool relative = !reader_.atEnd() && (reader_.peek() == '+' || reader_.peek() == '-');
        const int x = reader_.readNumber();
        expectComma();
        const int y = reader_.readNumber();
        if (relative)
            moveBy({scaled(x), scaled(y)});
        else
            moveTo(x, y);
    }

    void moveBy(Offset offset)
    {
        const Offset step = turned(offset, screen_.drawAngle());
        moveTo(pen_.x + step.dx, pen_.y + step.dy);
    }

    // Draws to the target unless B came first, moves there unless N came first.
    // The pen keeps 16 bits, so far targets wrap around like the pen's own counters.
    void moveTo(int x, int y)
    {
        const Point target{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        if (!noDraw_) screen_.drawSegment(pen_, target);
        if (!noMove_) {
            pen_ = target;
            screen_.setPen(target);
        }
        noDraw_ = false;
        noMove_ = false;
    }

    // Distances in units of the scale: count x scale / 4 pixels, truncated toward zero.
    int scaled(int count) const { return count * screen_.drawScale() / 4; }

    void setColour()
    {
        const int colour = reader_.readNumber();
        if (colour < 0) throw IllegalFunctionCall();
        screen_.setDrawingColour(colour);
    }

    void setScale()
    {
        const int scale = reader_.readNumber();
        if (scale < kMinScale || scale > kMaxScale) throw IllegalFunctionCall();
        screen_.setDrawScale(scale);
    }

    void setQuarterTurns()
    {
        const int turns = reader_.readNumber();
        if (turns < 0 || turns > kMaxQuarterTurns) throw IllegalFunctionCall();
        screen_.setDrawAngle(turns * 90);
    }

    void setTurnAngle()
    {
        if (reader_.atEnd() || reader_.take() != 'A') throw IllegalFunctionCall();
        const int degrees = reader_.readNumber();
        if (degrees < -kMaxTurnDegrees || degrees > kMaxTurnDegrees) throw IllegalFunctionCall();
        screen_.setDrawAngle(degrees);
    }

    // P fill,border: a flood fill from the pen; it leaves the fill colour as drawing colour.
    void paintAtPen()
    {
        const int fill = reader_.readNumber();
        expectComma();
        const int border = reader_.readNumber();
        if (fill < 0 || border < 0) throw IllegalFunctionCall();
        screen_.paint(pen_.x, pen_.y, fill, border);
    }

    void expectComma()
    {
        if (reader_.atEnd() || reader_.take() != ',') throw IllegalFunctionCall();
    }

    Screen& screen_;
    CommandReader reader_;
    // The screen's pen, kept here as well: nothing else moves it while a string is drawn,
    // and reading it back from the screen after each step's pixels would wait for the store.
    Point pen_;
    bool noDraw_ = false;
    bool noMove_ = false;
};

}  // namespace

void drawCommands(Screen& screen, std::string_view commands)
{
    Interpreter(screen, commands).run();
}

}  // namespace nalle
