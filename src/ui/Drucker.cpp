/*
 * Constructs the printer once, in high-resolution mode, with a defaulted destructor.
 */
#include "ui/Drucker.h"

Drucker::Drucker() : m_printer(QPrinter::HighResolution) {}

Drucker::~Drucker() = default;
