// A contained control for the window tests: it keeps its persisted state and two colour
// properties, and refuses other properties or values of the wrong type as a control does.
#pragma once

#include <platform/control_container.h>

#include <string>

#include "test_ids.h"

class TestGauge : public platform::ContainedControl {
public:
    explicit TestGauge(std::string persisted) : state(std::move(persisted)) {}

    void SetProperty(DISPID id, const platform::Variant& value) override;
    platform::Variant GetProperty(DISPID id) const override;
    platform::ControlAppearance Appearance() const override;

    std::string state;
    COLORREF fore = 0x000000;
    COLORREF back = 0xFFFFFF;
};

// Registers the gauge under its class id, spelt in lower case (templates spell it in capitals).
void RegisterTestGauge();
