// Everything about aspects in one include: the catalogue, the orb table, the tests, the
// single-chart matrix, the two-chart list and the single-pair queries.
#pragma once

#include "chart/aspects_catalogue.h"
#include "chart/aspects_geometry.h"
#include "chart/aspects_list.h"
#include "chart/aspects_matrix.h"
#include "chart/aspects_queries.h"
#include "chart/orb_table.h"
