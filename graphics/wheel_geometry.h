// The coordinate system of the chart wheel and the graphics start-up. Wheel points are given
// by a radius in wheel units and a screen angle θ in degrees counter-clockwise from the right;
// the vertical is scaled by Asp so that circles come out round on the adapter's screen.
#pragma once

namespace nv::gfx {

struct WheelGeometry {
  double ScreenFactor = 0.93;  // 1.0 on the VGA screen (/V)
  double Asp = 1.0;            // Xasp · ScreenFactor / Yasp
  int VirtualHeight = 480;     // the screen's height in wheel units
  int CX = 320, CY = 244;      // the wheel's centre in wheel units
};
WheelGeometry& TheWheelGeometry();

// Starts the graphics (VGA with the /V setting): computes Asp, VirtualHeight, CX and CY. When
// the graphics cannot start it tells the user and ends the program with exit code 0.
void InitGraphics(bool vgaScreen);
// The same without the message and the exit: false when the graphics cannot start.
bool TryInitGraphics(bool vgaScreen);
// Asp, VirtualHeight, CX and CY of the started graphics (the screen or a picture's page).
void SetUpWheelGeometry(bool vgaScreen);

struct ScreenPoint {
  int x, y;
};
// The screen pixel of the wheel point (x, y) in wheel units: (round(x), round(round(y) · Asp)).
ScreenPoint PlotPoint(double x, double y);
// The screen pixel at radius r, screen angle θ.
ScreenPoint WheelPoint(double r, double theta);
// The top-left corner of a 16×16 glyph centred on the wheel point at radius r, angle θ.
ScreenPoint GlyphCorner(double r, double theta);
// A radial line from radius r1 to r2 at screen angle θ, in the current write mode.
void WheelLine(double r1, double r2, double theta, int colour);
// A circle of the wheel of radius r (an ellipse of x-radius r and y-radius round(r · Asp)).
void WheelCircle(int r, int colour);

}  // namespace nv::gfx
