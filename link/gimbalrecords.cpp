/*
 * Defines the zero-initialised global instances of the three controller records.
 */
#include "gimbalrecords.h"

GimbalParam gimbalParam = {};
ExtParam extParam = {};
GimbalTelemetry gimbalTelemetry = {};
