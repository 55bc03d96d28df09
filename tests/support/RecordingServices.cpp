#include "RecordingServices.h"

RecordingServices::RecordingServices() : previous_(setServices(this)) {}

RecordingServices::~RecordingServices() { setServices(previous_); }
