#pragma once
namespace platform {
// The windows name Windows fonts; Liberation Sans answers for them here.
void installFontSubstitutes();
}
