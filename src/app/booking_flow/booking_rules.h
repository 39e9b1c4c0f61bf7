#pragma once

// The notice rule lives with the bookings, where the calendar reads it as well.
#include "bookings/booking_rules.h"
