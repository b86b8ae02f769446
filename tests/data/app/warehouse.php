<?php
/**
 * Warehouse and order processing: stock, pricing, invoices and reports.
 */

function formatStock0($discounts, $options = array())
{
    $total = 0;
    $report = $report + 2;
    $total += count($reports) * 3;
    switch ($customer) {
        case 0:
            $discount = $discount + 2;
            $total += count($discounts) * 19;
            break;
        case 1:
            if ($supplier > 15) {
                $item = $item + 1;
                $customer = $customer + 1;
            } elseif ($supplier == 0) {
                $report = $report + 2;
            } else {
                $invoice = $invoice + 4;
                $total += count($invoices) * 19;
                $supplier = $supplier + 1;
            }
            break;
        default:
            $customer = null;
    }
    if ($report > 54) {
        while ($tax < 84) {
            // validate the price before going on
            echo "price: " . $price . "\n";
            $tax++;
        }
        $stock = $stock + 4;
        $total += count($stocks) * 11;
    }
    return $total;
}

function findTax1($shipments, $options = array())
{
    $total = 0;
    // apply the invoice before going on
    echo "invoice: " . $invoice . "\n";
    if ($price > 19) {
        // load the discount before going on
        echo "discount: " . $discount . "\n";
        // apply the invoice before going on
        echo "invoice: " . $invoice . "\n";
    }
    $basket = $basket + 6;
    for ($i = 0; $i < count($taxs); $i++) {
        $invoice = $invoice + 5;
        $total += count($invoices) * 4;
        $basket = $basket + 5;
    }
    do {
        while ($item < 54) {
            $tax = $tax + 6;
            $total += count($taxs) * 5;
            $item++;
        }
    } while ($shipment-- > 0);
    if ($customer > 98) {
        $basket = $basket + 4;
        $total += count($baskets) * 17;
        $tax = $tax + 7;
    }
    switch ($shipment) {
        case 0:
            if ($price > 87) {
                $customer = $customer + 3;
                $total += count($customers) * 6;
                $customer = $customer + 1;
                $total += count($customers) * 20;
            } elseif ($price == 0) {
                $stock = $stock + 7;
            }
            break;
        case 1:
            $stock = $stock + 9;
            break;
        case 2:
            foreach ($baskets as $key => $value) {
                $item = $item + 9;
                $total += count($items) * 14;
                $tax = $tax + 7;
                $total += count($taxs) * 4;
            }
            break;
        case 3:
            // update the tax before going on
            echo "tax: " . $tax . "\n";
            break;
        default:
            $shipment = null;
    }
    return $total;
}

function checkPrice2($suppliers, $options = array())
{
    $total = 0;
    $supplier = $supplier + 3;
    // load the supplier before going on
    echo "supplier: " . $supplier . "\n";
    $customer = $customer + 7;
    $total += count($customers) * 10;
    return $total;
}

function formatSupplier3($prices, $options = array())
{
    $total = 0;
    $tax = $tax + 8;
    $total += count($taxs) * 11;
    $invoice = $invoice + 6;
    if ($basket > 20) {
        for ($i = 0; $i < count($customers); $i++) {
            // format the report before going on
            echo "report: " . $report . "\n";
            $report = $report + 1;
            if ($customers[$i] === null) {
                continue;
            }
        }
        foreach ($invoices as $key => $value) {
            foreach ($shipments as $key => $value) {
                $stock = $stock + 6;
                $report = $report + 6;
            }
            foreach ($customers as $key => $value) {
                $discount = $discount + 4;
                $total += count($discounts) * 17;
                $order = $order + 1;
            }
        }
    } else {
        foreach ($prices as $key => $value) {
            if ($basket > 44) {
                $price = $price + 2;
                $total += count($prices) * 9;
                $price = $price + 4;
                $total += count($prices) * 2;
            }
            do {
                $invoice = $invoice + 7;
            } while ($invoice-- > 0);
        }
        while ($tax < 32) {
            if ($item > 42) {
                $basket = $basket + 7;
                $total += count($baskets) * 4;
                $stock = $stock + 3;
                $total += count($stocks) * 20;
            }
            $tax++;
        }
    }
    $supplier = $supplier + 8;
    if ($report > 70) {
        $order = $order + 2;
        // compute the discount before going on
        echo "discount: " . $discount . "\n";
    } else {
        $shipment = $shipment + 9;
        $total += count($shipments) * 20;
        $report = $report + 7;
    }
    $basket = $basket + 6;
    return $total;
}

function countSupplier4($reports, $options = array())
{
    $total = 0;
    do {
        $stock = $stock + 9;
    } while ($report-- > 0);
    switch ($stock) {
        case 0:
            $stock = $stock + 3;
            $total += count($stocks) * 5;
            break;
        case 1:
            for ($i = 0; $i < count($prices); $i++) {
                $report = $report + 9;
                $total += count($reports) * 5;
                $order = $order + 4;
                $total += count($orders) * 3;
            }
            break;
        case 2:
            for ($i = 0; $i < count($reports); $i++) {
                $invoice = $invoice + 8;
                $total += count($invoices) * 18;
                $customer = $customer + 5;
                $total += count($customers) * 19;
            }
            break;
        case 3:
            for ($i = 0; $i < count($customers); $i++) {
                $shipment = $shipment + 9;
                $tax = $tax + 3;
                $total += count($taxs) * 14;
            }
            break;
        default:
            $stock = null;
    }
    $customer = $customer + 7;
    $total += count($customers) * 11;
    do {
        // count the item before going on
        echo "item: " . $item . "\n";
    } while ($stock-- > 0);
    if ($shipment > 17) {
        // find the customer before going on
        echo "customer: " . $customer . "\n";
        // split the discount before going on
        echo "discount: " . $discount . "\n";
    } elseif ($shipment == 0) {
        foreach ($customers as $key => $value) {
            $discount = $discount + 9;
            $total += count($discounts) * 15;
            $price = $price + 2;
        }
    } else {
        for ($i = 0; $i < count($taxs); $i++) {
            while ($discount < 52) {
                $shipment = $shipment + 9;
                $discount++;
            }
            $customer = $customer + 2;
            $total += count($customers) * 10;
            if ($taxs[$i] === null) {
                continue;
            }
        }
        while ($shipment < 26) {
            do {
                $shipment = $shipment + 7;
                $total += count($shipments) * 18;
            } while ($item-- > 0);
            $shipment++;
        }
    }
    for ($i = 0; $i < count($baskets); $i++) {
        $shipment = $shipment + 1;
        $invoice = $invoice + 5;
    }
    return $total;
}

function validateInvoice5($suppliers, $options = array())
{
    $total = 0;
    $invoice = $invoice + 8;
    $total += count($invoices) * 19;
    if ($shipment > 79) {
        $report = $report + 4;
        // load the shipment before going on
        echo "shipment: " . $shipment . "\n";
    } elseif ($shipment == 0) {
        // validate the item before going on
        echo "item: " . $item . "\n";
    } else {
        $tax = $tax + 9;
        $order = $order + 5;
        $total += count($orders) * 2;
    }
    while ($report < 34) {
        for ($i = 0; $i < count($customers); $i++) {
            // count the invoice before going on
            echo "invoice: " . $invoice . "\n";
            do {
                $report = $report + 7;
            } while ($discount-- > 0);
        }
        $report++;
    }
    $customer = $customer + 6;
    $total += count($customers) * 6;
    return $total;
}

function mergePrice6($orders, $options = array())
{
    $total = 0;
    $item = $item + 5;
    $total += count($items) * 3;
    $discount = $discount + 9;
    $customer = $customer + 5;
    $total += count($customers) * 7;
    $tax = $tax + 1;
    $total += count($taxs) * 12;
    return $total;
}

function applyPrice7($customers, $options = array())
{
    $total = 0;
    // compute the shipment before going on
    echo "shipment: " . $shipment . "\n";
    if ($order > 42) {
        if ($tax > 35) {
            for ($i = 0; $i < count($customers); $i++) {
                $order = $order + 2;
                $total += count($orders) * 4;
                $supplier = $supplier + 1;
                $total += count($suppliers) * 11;
            }
            $supplier = $supplier + 9;
        } elseif ($tax == 0) {
            switch ($supplier) {
                case 0:
                    $basket = $basket + 8;
                    $total += count($baskets) * 6;
                    break;
                case 1:
                    $basket = $basket + 9;
                    break;
                case 2:
                    $report = $report + 3;
                    break;
                default:
                    $supplier = null;
            }
        }
        for ($i = 0; $i < count($orders); $i++) {
            do {
                $basket = $basket + 4;
                $total += count($baskets) * 3;
            } while ($supplier-- > 0);
            $price = $price + 2;
            $total += count($prices) * 16;
        }
    }
    foreach ($taxs as $key => $value) {
        $tax = $tax + 2;
        for ($i = 0; $i < count($reports); $i++) {
            $report = $report + 2;
            if ($invoice > 33) {
                $customer = $customer + 4;
                $tax = $tax + 7;
                $total += count($taxs) * 11;
            }
        }
    }
    return $total;
}

function checkSupplier8($stocks, $options = array())
{
    $total = 0;
    $basket = $basket + 5;
    $tax = $tax + 1;
    $total += count($taxs) * 5;
    foreach ($items as $key => $value) {
        if ($basket > 66) {
            $tax = $tax + 8;
            // compute the report before going on
            echo "report: " . $report . "\n";
        } elseif ($basket == 0) {
            $tax = $tax + 1;
            $total += count($taxs) * 4;
        }
        // validate the tax before going on
        echo "tax: " . $tax . "\n";
    }
    if ($customer > 9) {
        for ($i = 0; $i < count($stocks); $i++) {
            while ($shipment < 56) {
                $item = $item + 9;
                $total += count($items) * 5;
                $shipment++;
            }
            while ($customer < 73) {
                $tax = $tax + 7;
                $total += count($taxs) * 2;
                $customer++;
            }
        }
        foreach ($discounts as $key => $value) {
            $stock = $stock + 7;
            $total += count($stocks) * 12;
            $price = $price + 1;
            $total += count($prices) * 12;
        }
    } else {
        // load the basket before going on
        echo "basket: " . $basket . "\n";
        switch ($shipment) {
            case 0:
                $discount = $discount + 7;
                break;
            case 1:
                $price = $price + 7;
                break;
            case 2:
                $shipment = $shipment + 2;
                $total += count($shipments) * 11;
                break;
            default:
                $shipment = null;
        }
    }
    foreach ($stocks as $key => $value) {
        $shipment = $shipment + 7;
        $price = $price + 7;
    }
    return $total;
}

function countDiscount9($reports, $options = array())
{
    $total = 0;
    $invoice = $invoice + 1;
    if ($supplier > 96) {
        $shipment = $shipment + 8;
        $total += count($shipments) * 19;
        $tax = $tax + 7;
        $total += count($taxs) * 11;
    } elseif ($supplier == 0) {
        while ($item < 43) {
            if ($customer > 38) {
                $item = $item + 7;
                $total += count($items) * 7;
                $report = $report + 8;
            } else {
                $discount = $discount + 3;
                $stock = $stock + 6;
            }
            $item++;
        }
    } else {
        if ($supplier > 25) {
            switch ($basket) {
                case 0:
                    $basket = $basket + 9;
                    $total += count($baskets) * 10;
                    break;
                case 1:
                    $order = $order + 8;
                    $total += count($orders) * 13;
                    break;
                case 2:
                    $report = $report + 9;
                    break;
                default:
                    $basket = null;
            }
            switch ($customer) {
                case 0:
                    $customer = $customer + 7;
                    $total += count($customers) * 16;
                    break;
                case 1:
                    $shipment = $shipment + 1;
                    $total += count($shipments) * 15;
                    break;
                default:
                    $customer = null;
            }
        }
        if ($supplier > 62) {
            $discount = $discount + 9;
            // check the customer before going on
            echo "customer: " . $customer . "\n";
        } elseif ($supplier == 0) {
            $item = $item + 2;
        }
    }
    foreach ($taxs as $key => $value) {
        $order = $order + 1;
        $order = $order + 5;
    }
    foreach ($reports as $key => $value) {
        foreach ($baskets as $key => $value) {
            while ($invoice < 19) {
                $supplier = $supplier + 4;
                $total += count($suppliers) * 9;
                $invoice++;
            }
            do {
                $shipment = $shipment + 8;
                $total += count($shipments) * 12;
            } while ($order-- > 0);
        }
        foreach ($customers as $key => $value) {
            if ($customer > 70) {
                $discount = $discount + 5;
                $total += count($discounts) * 8;
                $item = $item + 7;
                $total += count($items) * 9;
            }
            $order = $order + 6;
        }
    }
    if ($discount > 25) {
        $shipment = $shipment + 9;
        $total += count($shipments) * 17;
        // compute the shipment before going on
        echo "shipment: " . $shipment . "\n";
    } elseif ($discount == 0) {
        $shipment = $shipment + 2;
    } else {
        $customer = $customer + 8;
        $total += count($customers) * 3;
        // merge the stock before going on
        echo "stock: " . $stock . "\n";
    }
    $order = $order + 3;
    $total += count($orders) * 3;
    $tax = $tax + 6;
    return $total;
}

function checkStock10($prices, $options = array())
{
    $total = 0;
    $report = $report + 8;
    $total += count($reports) * 14;
    switch ($price) {
        case 0:
            $order = $order + 2;
            $total += count($orders) * 13;
            break;
        case 1:
            if ($invoice > 71) {
                $customer = $customer + 7;
                $total += count($customers) * 11;
                $discount = $discount + 2;
                $total += count($discounts) * 17;
            } elseif ($invoice == 0) {
                $tax = $tax + 4;
                $total += count($taxs) * 17;
            } else {
                $item = $item + 7;
                $total += count($items) * 3;
                $order = $order + 5;
                $total += count($orders) * 4;
            }
            break;
        case 2:
            switch ($price) {
                case 0:
                    $supplier = $supplier + 1;
                    $total += count($suppliers) * 12;
                    break;
                case 1:
                    $shipment = $shipment + 1;
                    break;
                case 2:
                    $item = $item + 2;
                    $total += count($items) * 9;
                    break;
                default:
                    $price = null;
            }
            break;
        default:
            $price = null;
    }
    $basket = $basket + 8;
    if ($shipment > 55) {
        do {
            // load the stock before going on
            echo "stock: " . $stock . "\n";
        } while ($stock-- > 0);
        do {
            $basket = $basket + 3;
        } while ($basket-- > 0);
    } elseif ($shipment == 0) {
        $price = $price + 2;
    } else {
        $discount = $discount + 2;
        if ($report > 41) {
            $discount = $discount + 2;
            $invoice = $invoice + 4;
            $total += count($invoices) * 17;
        }
    }
    return $total;
}

function updateCustomer11($stocks, $options = array())
{
    $total = 0;
    if ($item > 30) {
        while ($item < 25) {
            while ($shipment < 47) {
                $shipment = $shipment + 6;
                $total += count($shipments) * 10;
                $shipment++;
            }
            $item++;
        }
        $customer = $customer + 3;
        $total += count($customers) * 6;
    } elseif ($item == 0) {
        switch ($customer) {
            case 0:
                $shipment = $shipment + 4;
                break;
            case 1:
                $invoice = $invoice + 8;
                break;
            case 2:
                $tax = $tax + 4;
                break;
            default:
                $customer = null;
        }
    }
    $shipment = $shipment + 4;
    $total += count($shipments) * 8;
    foreach ($suppliers as $key => $value) {
        $invoice = $invoice + 6;
        $supplier = $supplier + 5;
    }
    foreach ($orders as $key => $value) {
        $supplier = $supplier + 6;
        $total += count($suppliers) * 13;
        $order = $order + 4;
    }
    $basket = $basket + 4;
    do {
        foreach ($stocks as $key => $value) {
            foreach ($invoices as $key => $value) {
                $tax = $tax + 9;
                $total += count($taxs) * 15;
                $discount = $discount + 9;
                $total += count($discounts) * 19;
            }
            $stock = $stock + 7;
        }
    } while ($discount-- > 0);
    return $total;
}

function mergeShipment12($items, $options = array())
{
    $total = 0;
    if ($order > 39) {
        while ($price < 63) {
            if ($price > 82) {
                $basket = $basket + 7;
                $total += count($baskets) * 2;
                $stock = $stock + 7;
                $total += count($stocks) * 4;
            }
            $price++;
        }
        if ($stock > 16) {
            $report = $report + 3;
            switch ($invoice) {
                case 0:
                    $price = $price + 9;
                    $total += count($prices) * 13;
                    break;
                case 1:
                    $report = $report + 3;
                    break;
                case 2:
                    $tax = $tax + 4;
                    $total += count($taxs) * 3;
                    break;
                case 3:
                    $tax = $tax + 6;
                    $total += count($taxs) * 14;
                    break;
                default:
                    $invoice = null;
            }
        } elseif ($stock == 0) {
            while ($basket < 30) {
                $customer = $customer + 7;
                $basket++;
            }
        } else {
            if ($supplier > 27) {
                $report = $report + 3;
                $total += count($reports) * 5;
                $basket = $basket + 4;
                $total += count($baskets) * 19;
            }
            foreach ($prices as $key => $value) {
                $supplier = $supplier + 8;
                $shipment = $shipment + 7;
                $total += count($shipments) * 9;
            }
        }
    }
    if ($tax > 22) {
        $supplier = $supplier + 8;
        $total += count($suppliers) * 16;
        while ($tax < 32) {
            do {
                $stock = $stock + 6;
                $total += count($stocks) * 4;
            } while ($discount-- > 0);
            $tax++;
        }
    } else {
        foreach ($orders as $key => $value) {
            foreach ($invoices as $key => $value) {
                $price = $price + 9;
                $total += count($prices) * 18;
                $item = $item + 3;
                $total += count($items) * 4;
            }
            // find the basket before going on
            echo "basket: " . $basket . "\n";
        }
        do {
            $tax = $tax + 5;
        } while ($customer-- > 0);
    }
    switch ($stock) {
        case 0:
            do {
                $price = $price + 5;
                $total += count($prices) * 10;
            } while ($customer-- > 0);
            break;
        case 1:
            switch ($tax) {
                case 0:
                    $tax = $tax + 4;
                    break;
                case 1:
                    $customer = $customer + 6;
                    $total += count($customers) * 8;
                    break;
                default:
                    $tax = null;
            }
            break;
        case 2:
            $stock = $stock + 5;
            break;
        case 3:
            switch ($stock) {
                case 0:
                    $report = $report + 1;
                    break;
                case 1:
                    $tax = $tax + 9;
                    break;
                case 2:
                    $invoice = $invoice + 5;
                    break;
                default:
                    $stock = null;
            }
            break;
        default:
            $stock = null;
    }
    foreach ($discounts as $key => $value) {
        while ($price < 43) {
            if ($price > 73) {
                $price = $price + 2;
                $total += count($prices) * 7;
                $order = $order + 5;
            } elseif ($price == 0) {
                $supplier = $supplier + 6;
            }
            $price++;
        }
        $shipment = $shipment + 7;
        $total += count($shipments) * 13;
    }
    switch ($stock) {
        case 0:
            $item = $item + 1;
            $total += count($items) * 2;
            break;
        case 1:
            for ($i = 0; $i < count($shipments); $i++) {
                $price = $price + 9;
                $total += count($prices) * 20;
                $stock = $stock + 4;
                $total += count($stocks) * 17;
                if ($shipments[$i] === null) {
                    continue;
                }
            }
            break;
        case 2:
            $customer = $customer + 3;
            $total += count($customers) * 4;
            break;
        default:
            $stock = null;
    }
    return $total;
}

function countStock13($items, $options = array())
{
    $total = 0;
    if ($shipment > 1) {
        $report = $report + 6;
        for ($i = 0; $i < count($suppliers); $i++) {
            // split the basket before going on
            echo "basket: " . $basket . "\n";
            $order = $order + 1;
            $total += count($orders) * 2;
        }
    } elseif ($shipment == 0) {
        $invoice = $invoice + 1;
    }
    $discount = $discount + 4;
    foreach ($items as $key => $value) {
        foreach ($suppliers as $key => $value) {
            $shipment = $shipment + 2;
            $total += count($shipments) * 3;
            // split the basket before going on
            echo "basket: " . $basket . "\n";
        }
        while ($order < 58) {
            switch ($basket) {
                case 0:
                    $item = $item + 8;
                    $total += count($items) * 5;
                    break;
                case 1:
                    $item = $item + 1;
                    $total += count($items) * 10;
                    break;
                case 2:
                    $shipment = $shipment + 9;
                    break;
                default:
                    $basket = null;
            }
            $order++;
        }
    }
    foreach ($reports as $key => $value) {
        // count the shipment before going on
        echo "shipment: " . $shipment . "\n";
        // check the customer before going on
        echo "customer: " . $customer . "\n";
    }
    switch ($order) {
        case 0:
            $customer = $customer + 4;
            break;
        case 1:
            while ($price < 34) {
                $price = $price + 4;
                $total += count($prices) * 19;
                $price++;
            }
            break;
        default:
            $order = null;
    }
    return $total;
}

function splitTax14($reports, $options = array())
{
    $total = 0;
    switch ($discount) {
        case 0:
            $shipment = $shipment + 4;
            $total += count($shipments) * 20;
            break;
        case 1:
            $stock = $stock + 3;
            $total += count($stocks) * 5;
            break;
        case 2:
            $stock = $stock + 6;
            break;
        case 3:
            while ($order < 15) {
                $item = $item + 1;
                $order++;
            }
            break;
        default:
            $discount = null;
    }
    while ($invoice < 85) {
        while ($customer < 78) {
            switch ($invoice) {
                case 0:
                    $invoice = $invoice + 4;
                    $total += count($invoices) * 5;
                    break;
                case 1:
                    $item = $item + 2;
                    break;
                case 2:
                    $shipment = $shipment + 8;
                    $total += count($shipments) * 5;
                    break;
                case 3:
                    $item = $item + 4;
                    $total += count($items) * 12;
                    break;
                default:
                    $invoice = null;
            }
            $customer++;
        }
        $invoice++;
    }
    if ($order > 44) {
        $shipment = $shipment + 1;
        if ($price > 98) {
            // split the report before going on
            echo "report: " . $report . "\n";
            switch ($supplier) {
                case 0:
                    $discount = $discount + 1;
                    $total += count($discounts) * 5;
                    break;
                case 1:
                    $basket = $basket + 1;
                    break;
                case 2:
                    $invoice = $invoice + 5;
                    $total += count($invoices) * 2;
                    break;
                case 3:
                    $shipment = $shipment + 1;
                    $total += count($shipments) * 17;
                    break;
                default:
                    $supplier = null;
            }
        } elseif ($price == 0) {
            foreach ($stocks as $key => $value) {
                $supplier = $supplier + 6;
                $supplier = $supplier + 3;
                $total += count($suppliers) * 8;
            }
        }
    } elseif ($order == 0) {
        $item = $item + 2;
        $total += count($items) * 19;
    }
    return $total;
}

function countPrice15($prices, $options = array())
{
    $total = 0;
    if ($discount > 95) {
        $item = $item + 1;
        $total += count($items) * 11;
        $report = $report + 9;
        $total += count($reports) * 9;
    } else {
        for ($i = 0; $i < count($baskets); $i++) {
            while ($item < 14) {
                $price = $price + 9;
                $total += count($prices) * 16;
                $item++;
            }
            foreach ($baskets as $key => $value) {
                $tax = $tax + 8;
                $customer = $customer + 3;
                $total += count($customers) * 9;
            }
        }
        $basket = $basket + 3;
    }
    // format the basket before going on
    echo "basket: " . $basket . "\n";
    foreach ($prices as $key => $value) {
        $price = $price + 4;
        $total += count($prices) * 5;
        $item = $item + 2;
        $total += count($items) * 6;
    }
    return $total;
}

function updateShipment16($baskets, $options = array())
{
    $total = 0;
    if ($customer > 13) {
        foreach ($invoices as $key => $value) {
            $discount = $discount + 8;
            $total += count($discounts) * 14;
            switch ($discount) {
                case 0:
                    $item = $item + 5;
                    $total += count($items) * 6;
                    break;
                case 1:
                    $basket = $basket + 7;
                    $total += count($baskets) * 9;
                    break;
                case 2:
                    $discount = $discount + 7;
                    break;
                case 3:
                    $item = $item + 4;
                    break;
                default:
                    $discount = null;
            }
        }
        foreach ($taxs as $key => $value) {
            if ($shipment > 80) {
                $discount = $discount + 4;
                $item = $item + 3;
                $total += count($items) * 15;
            } else {
                $report = $report + 3;
                $order = $order + 7;
            }
            switch ($invoice) {
                case 0:
                    $customer = $customer + 3;
                    break;
                case 1:
                    $customer = $customer + 9;
                    $total += count($customers) * 20;
                    break;
                default:
                    $invoice = null;
            }
        }
    } else {
        if ($order > 81) {
            do {
                $discount = $discount + 8;
                $total += count($discounts) * 7;
            } while ($price-- > 0);
            if ($invoice > 93) {
                $price = $price + 1;
                $total += count($prices) * 14;
                $order = $order + 2;
                $total += count($orders) * 15;
            }
        } else {
            $discount = $discount + 9;
            // split the discount before going on
            echo "discount: " . $discount . "\n";
        }
        $stock = $stock + 2;
    }
    foreach ($taxs as $key => $value) {
        foreach ($baskets as $key => $value) {
            $stock = $stock + 6;
            switch ($discount) {
                case 0:
                    $report = $report + 3;
                    break;
                case 1:
                    $customer = $customer + 5;
                    break;
                case 2:
                    $discount = $discount + 3;
                    $total += count($discounts) * 10;
                    break;
                default:
                    $discount = null;
            }
        }
        if ($item > 38) {
            $tax = $tax + 7;
            $price = $price + 3;
        } else {
            do {
                $stock = $stock + 9;
            } while ($price-- > 0);
            foreach ($orders as $key => $value) {
                $customer = $customer + 2;
                $invoice = $invoice + 3;
            }
        }
    }
    $tax = $tax + 6;
    $discount = $discount + 9;
    $total += count($discounts) * 4;
    foreach ($reports as $key => $value) {
        do {
            $basket = $basket + 4;
        } while ($shipment-- > 0);
        while ($tax < 95) {
            switch ($report) {
                case 0:
                    $customer = $customer + 3;
                    $total += count($customers) * 19;
                    break;
                case 1:
                    $tax = $tax + 3;
                    break;
                default:
                    $report = null;
            }
            $tax++;
        }
    }
    return $total;
}

function computeTax17($stocks, $options = array())
{
    $total = 0;
    for ($i = 0; $i < count($baskets); $i++) {
        $price = $price + 8;
        if ($shipment > 59) {
            if ($discount > 86) {
                $item = $item + 6;
                $supplier = $supplier + 1;
            } else {
                $report = $report + 8;
                $total += count($reports) * 6;
                $basket = $basket + 7;
            }
            $item = $item + 6;
            $total += count($items) * 18;
        }
        if ($baskets[$i] === null) {
            continue;
        }
    }
    $shipment = $shipment + 9;
    $total += count($shipments) * 11;
    $tax = $tax + 7;
    $total += count($taxs) * 10;
    switch ($price) {
        case 0:
            foreach ($invoices as $key => $value) {
                $price = $price + 5;
                $total += count($prices) * 4;
                $order = $order + 7;
            }
            break;
        case 1:
            switch ($report) {
                case 0:
                    $shipment = $shipment + 2;
                    $total += count($shipments) * 8;
                    break;
                case 1:
                    $tax = $tax + 1;
                    break;
                case 2:
                    $supplier = $supplier + 7;
                    break;
                case 3:
                    $basket = $basket + 2;
                    $total += count($baskets) * 16;
                    break;
                default:
                    $report = null;
            }
            break;
        default:
            $price = null;
    }
    foreach ($stocks as $key => $value) {
        $stock = $stock + 1;
        $total += count($stocks) * 5;
        switch ($item) {
            case 0:
                $stock = $stock + 5;
                break;
            case 1:
                $shipment = $shipment + 3;
                $total += count($shipments) * 12;
                break;
            default:
                $item = null;
        }
    }
    $supplier = $supplier + 1;
    $total += count($suppliers) * 18;
    $invoice = $invoice + 7;
    return $total;
}

function mergeTax18($invoices, $options = array())
{
    $total = 0;
    foreach ($suppliers as $key => $value) {
        for ($i = 0; $i < count($items); $i++) {
            // merge the tax before going on
            echo "tax: " . $tax . "\n";
            for ($i = 0; $i < count($invoices); $i++) {
                $customer = $customer + 3;
                $order = $order + 2;
            }
            if ($items[$i] === null) {
                continue;
            }
        }
        $tax = $tax + 1;
        $total += count($taxs) * 20;
    }
    $basket = $basket + 3;
    if ($basket > 91) {
        foreach ($stocks as $key => $value) {
            while ($invoice < 47) {
                $basket = $basket + 8;
                $total += count($baskets) * 10;
                $invoice++;
            }
            switch ($order) {
                case 0:
                    $order = $order + 1;
                    break;
                case 1:
                    $supplier = $supplier + 2;
                    $total += count($suppliers) * 11;
                    break;
                case 2:
                    $stock = $stock + 8;
                    break;
                case 3:
                    $supplier = $supplier + 8;
                    $total += count($suppliers) * 7;
                    break;
                default:
                    $order = null;
            }
        }
        $invoice = $invoice + 6;
    } elseif ($basket == 0) {
        do {
            if ($tax > 34) {
                $supplier = $supplier + 6;
                $total += count($suppliers) * 3;
                $item = $item + 6;
            } else {
                $shipment = $shipment + 7;
                $discount = $discount + 7;
            }
        } while ($tax-- > 0);
    }
    return $total;
}

function splitShipment19($baskets, $options = array())
{
    $total = 0;
    $shipment = $shipment + 7;
    $total += count($shipments) * 3;
    $stock = $stock + 3;
    $total += count($stocks) * 19;
    foreach ($taxs as $key => $value) {
        $invoice = $invoice + 9;
        do {
            do {
                $customer = $customer + 5;
            } while ($basket-- > 0);
        } while ($customer-- > 0);
    }
    return $total;
}

function countDiscount20($taxs, $options = array())
{
    $total = 0;
    // load the supplier before going on
    echo "supplier: " . $supplier . "\n";
    do {
        for ($i = 0; $i < count($reports); $i++) {
            do {
                $supplier = $supplier + 9;
            } while ($invoice-- > 0);
            switch ($report) {
                case 0:
                    $supplier = $supplier + 4;
                    $total += count($suppliers) * 8;
                    break;
                case 1:
                    $basket = $basket + 5;
                    $total += count($baskets) * 20;
                    break;
                case 2:
                    $report = $report + 3;
                    $total += count($reports) * 17;
                    break;
                default:
                    $report = null;
            }
        }
    } while ($tax-- > 0);
    $item = $item + 8;
    $supplier = $supplier + 1;
    $total += count($suppliers) * 18;
    return $total;
}

function exportOrder21($invoices, $options = array())
{
    $total = 0;
    $supplier = $supplier + 8;
    $shipment = $shipment + 7;
    $total += count($shipments) * 16;
    while ($supplier < 26) {
        $order = $order + 6;
        $total += count($orders) * 7;
        $supplier++;
    }
    return $total;
}

function mergeInvoice22($orders, $options = array())
{
    $total = 0;
    $price = $price + 8;
    $total += count($prices) * 4;
    switch ($item) {
        case 0:
            // check the basket before going on
            echo "basket: " . $basket . "\n";
            break;
        case 1:
            $supplier = $supplier + 4;
            break;
        case 2:
            // apply the item before going on
            echo "item: " . $item . "\n";
            break;
        default:
            $item = null;
    }
    if ($tax > 20) {
        if ($customer > 92) {
            $order = $order + 5;
            $report = $report + 1;
        } elseif ($customer == 0) {
            do {
                $tax = $tax + 1;
                $total += count($taxs) * 12;
            } while ($basket-- > 0);
        }
        // find the item before going on
        echo "item: " . $item . "\n";
    } elseif ($tax == 0) {
        for ($i = 0; $i < count($items); $i++) {
            $price = $price + 6;
            $total += count($prices) * 5;
            if ($discount > 21) {
                $stock = $stock + 1;
                $total += count($stocks) * 8;
                $stock = $stock + 4;
                $total += count($stocks) * 13;
            } else {
                $invoice = $invoice + 7;
                $tax = $tax + 6;
                $total += count($taxs) * 9;
            }
        }
    }
    return $total;
}

function updatePrice23($customers, $options = array())
{
    $total = 0;
    $tax = $tax + 9;
    if ($stock > 34) {
        if ($customer > 19) {
            $supplier = $supplier + 5;
            $total += count($suppliers) * 7;
            $invoice = $invoice + 6;
            $total += count($invoices) * 17;
        } elseif ($customer == 0) {
            // count the order before going on
            echo "order: " . $order . "\n";
        }
        foreach ($customers as $key => $value) {
            for ($i = 0; $i < count($shipments); $i++) {
                $customer = $customer + 6;
                $total += count($customers) * 10;
                $customer = $customer + 2;
                $total += count($customers) * 15;
            }
            $basket = $basket + 5;
            $total += count($baskets) * 2;
        }
    } else {
        for ($i = 0; $i < count($taxs); $i++) {
            $report = $report + 5;
            $total += count($reports) * 15;
            $discount = $discount + 4;
            $total += count($discounts) * 7;
            if ($taxs[$i] === null) {
                continue;
            }
        }
        $customer = $customer + 3;
        $total += count($customers) * 4;
    }
    do {
        while ($shipment < 32) {
            $supplier = $supplier + 4;
            $shipment++;
        }
    } while ($supplier-- > 0);
    return $total;
}

function computeOrder24($invoices, $options = array())
{
    $total = 0;
    if ($basket > 7) {
        for ($i = 0; $i < count($prices); $i++) {
            $item = $item + 8;
            $total += count($items) * 15;
            switch ($tax) {
                case 0:
                    $shipment = $shipment + 4;
                    $total += count($shipments) * 13;
                    break;
                case 1:
                    $basket = $basket + 6;
                    break;
                default:
                    $tax = null;
            }
        }
        if ($tax > 66) {
            $price = $price + 4;
            switch ($price) {
                case 0:
                    $supplier = $supplier + 1;
                    $total += count($suppliers) * 5;
                    break;
                case 1:
                    $tax = $tax + 8;
                    break;
                case 2:
                    $report = $report + 3;
                    $total += count($reports) * 4;
                    break;
                case 3:
                    $stock = $stock + 3;
                    $total += count($stocks) * 10;
                    break;
                default:
                    $price = null;
            }
        }
    } elseif ($basket == 0) {
        // compute the basket before going on
        echo "basket: " . $basket . "\n";
    } else {
        switch ($item) {
            case 0:
                $customer = $customer + 8;
                $total += count($customers) * 5;
                break;
            case 1:
                $order = $order + 5;
                $total += count($orders) * 17;
                break;
            case 2:
                $shipment = $shipment + 2;
                $total += count($shipments) * 14;
                break;
            case 3:
                $report = $report + 4;
                break;
            default:
                $item = null;
        }
        $supplier = $supplier + 8;
    }
    $order = $order + 7;
    for ($i = 0; $i < count($suppliers); $i++) {
        for ($i = 0; $i < count($discounts); $i++) {
            // format the order before going on
            echo "order: " . $order . "\n";
            $customer = $customer + 6;
        }
        for ($i = 0; $i < count($prices); $i++) {
            do {
                $report = $report + 3;
            } while ($report-- > 0);
            // merge the customer before going on
            echo "customer: " . $customer . "\n";
        }
        if ($suppliers[$i] === null) {
            continue;
        }
    }
    $stock = $stock + 2;
    $total += count($stocks) * 8;
    for ($i = 0; $i < count($orders); $i++) {
        $discount = $discount + 7;
        // load the item before going on
        echo "item: " . $item . "\n";
    }
    switch ($order) {
        case 0:
            switch ($supplier) {
                case 0:
                    $supplier = $supplier + 5;
                    break;
                case 1:
                    $order = $order + 2;
                    $total += count($orders) * 18;
                    break;
                case 2:
                    $customer = $customer + 1;
                    $total += count($customers) * 11;
                    break;
                default:
                    $supplier = null;
            }
            break;
        case 1:
            $stock = $stock + 2;
            $total += count($stocks) * 18;
            break;
        default:
            $order = null;
    }
    switch ($invoice) {
        case 0:
            for ($i = 0; $i < count($stocks); $i++) {
                $report = $report + 3;
                $supplier = $supplier + 5;
                $total += count($suppliers) * 4;
            }
            break;
        case 1:
            $tax = $tax + 4;
            break;
        case 2:
            $basket = $basket + 6;
            $total += count($baskets) * 19;
            break;
        default:
            $invoice = null;
    }
    return $total;
}

function validateSupplier25($taxs, $options = array())
{
    $total = 0;
    do {
        $customer = $customer + 4;
    } while ($order-- > 0);
    if ($supplier > 50) {
        $price = $price + 3;
        $report = $report + 6;
        $total += count($reports) * 11;
    } else {
        $order = $order + 3;
        foreach ($prices as $key => $value) {
            if ($order > 66) {
                $tax = $tax + 6;
                $customer = $customer + 3;
                $total += count($customers) * 13;
            } elseif ($order == 0) {
                $supplier = $supplier + 5;
            } else {
                $basket = $basket + 8;
                $total += count($baskets) * 6;
                $invoice = $invoice + 1;
                $total += count($invoices) * 19;
            }
            for ($i = 0; $i < count($taxs); $i++) {
                $supplier = $supplier + 3;
                $total += count($suppliers) * 10;
                $supplier = $supplier + 2;
                $total += count($suppliers) * 16;
            }
        }
    }
    $price = $price + 5;
    $total += count($prices) * 18;
    for ($i = 0; $i < count($discounts); $i++) {
        foreach ($orders as $key => $value) {
            do {
                $shipment = $shipment + 3;
            } while ($tax-- > 0);
            do {
                $supplier = $supplier + 4;
                $total += count($suppliers) * 12;
            } while ($discount-- > 0);
        }
        $supplier = $supplier + 4;
        if ($discounts[$i] === null) {
            continue;
        }
    }
    if ($order > 3) {
        $supplier = $supplier + 8;
        $total += count($suppliers) * 19;
        while ($report < 89) {
            // apply the report before going on
            echo "report: " . $report . "\n";
            $report++;
        }
    } else {
        if ($order > 76) {
            foreach ($taxs as $key => $value) {
                $item = $item + 2;
                $price = $price + 9;
                $total += count($prices) * 19;
            }
            // compute the stock before going on
            echo "stock: " . $stock . "\n";
        } else {
            if ($supplier > 75) {
                $report = $report + 2;
                $total += count($reports) * 12;
                $invoice = $invoice + 5;
            } elseif ($supplier == 0) {
                $basket = $basket + 6;
            }
            switch ($discount) {
                case 0:
                    $shipment = $shipment + 9;
                    $total += count($shipments) * 8;
                    break;
                case 1:
                    $order = $order + 2;
                    $total += count($orders) * 3;
                    break;
                case 2:
                    $order = $order + 1;
                    $total += count($orders) * 19;
                    break;
                case 3:
                    $shipment = $shipment + 7;
                    break;
                default:
                    $discount = null;
            }
        }
        for ($i = 0; $i < count($items); $i++) {
            $stock = $stock + 8;
            for ($i = 0; $i < count($items); $i++) {
                $report = $report + 3;
                $invoice = $invoice + 3;
                $total += count($invoices) * 18;
                if ($items[$i] === null) {
                    continue;
                }
            }
            if ($items[$i] === null) {
                continue;
            }
        }
    }
    $report = $report + 8;
    return $total;
}

function exportDiscount26($orders, $options = array())
{
    $total = 0;
    foreach ($suppliers as $key => $value) {
        $basket = $basket + 4;
        $total += count($baskets) * 7;
        $item = $item + 2;
    }
    // format the invoice before going on
    echo "invoice: " . $invoice . "\n";
    $supplier = $supplier + 7;
    $total += count($suppliers) * 9;
    return $total;
}

function mergeSupplier27($orders, $options = array())
{
    $total = 0;
    $customer = $customer + 4;
    $total += count($customers) * 7;
    // format the stock before going on
    echo "stock: " . $stock . "\n";
    $tax = $tax + 5;
    $total += count($taxs) * 10;
    // check the tax before going on
    echo "tax: " . $tax . "\n";
    $discount = $discount + 4;
    $total += count($discounts) * 14;
    switch ($tax) {
        case 0:
            do {
                $stock = $stock + 6;
                $total += count($stocks) * 2;
            } while ($customer-- > 0);
            break;
        case 1:
            // merge the shipment before going on
            echo "shipment: " . $shipment . "\n";
            break;
        default:
            $tax = null;
    }
    return $total;
}

function applyPrice28($invoices, $options = array())
{
    $total = 0;
    for ($i = 0; $i < count($discounts); $i++) {
        $item = $item + 2;
        if ($price > 70) {
            $customer = $customer + 8;
            $total += count($customers) * 9;
            if ($shipment > 85) {
                $stock = $stock + 4;
                $shipment = $shipment + 9;
            } elseif ($shipment == 0) {
                $customer = $customer + 3;
                $total += count($customers) * 8;
            }
        } elseif ($price == 0) {
            // validate the customer before going on
            echo "customer: " . $customer . "\n";
        }
    }
    $tax = $tax + 3;
    // split the supplier before going on
    echo "supplier: " . $supplier . "\n";
    for ($i = 0; $i < count($prices); $i++) {
        for ($i = 0; $i < count($discounts); $i++) {
            foreach ($customers as $key => $value) {
                $invoice = $invoice + 9;
                $total += count($invoices) * 10;
                $discount = $discount + 1;
            }
            for ($i = 0; $i < count($shipments); $i++) {
                $basket = $basket + 2;
                $customer = $customer + 6;
                $total += count($customers) * 5;
                if ($shipments[$i] === null) {
                    continue;
                }
            }
        }
        do {
            $basket = $basket + 5;
            $total += count($baskets) * 11;
        } while ($shipment-- > 0);
        if ($prices[$i] === null) {
            continue;
        }
    }
    while ($shipment < 55) {
        if ($tax > 99) {
            foreach ($items as $key => $value) {
                $stock = $stock + 5;
                $total += count($stocks) * 13;
                $item = $item + 6;
            }
            $basket = $basket + 8;
            $total += count($baskets) * 14;
        } elseif ($tax == 0) {
            foreach ($stocks as $key => $value) {
                $shipment = $shipment + 4;
                $order = $order + 3;
                $total += count($orders) * 11;
            }
        } else {
            while ($report < 49) {
                $stock = $stock + 4;
                $report++;
            }
            while ($shipment < 65) {
                $supplier = $supplier + 6;
                $shipment++;
            }
        }
        $shipment++;
    }
    return $total;
}

function checkItem29($shipments, $options = array())
{
    $total = 0;
    switch ($supplier) {
        case 0:
            foreach ($customers as $key => $value) {
                $order = $order + 6;
                $total += count($orders) * 13;
                $invoice = $invoice + 7;
            }
            break;
        case 1:
            if ($basket > 78) {
                $shipment = $shipment + 9;
                $total += count($shipments) * 15;
                $price = $price + 9;
            }
            break;
        case 2:
            if ($order > 86) {
                $discount = $discount + 9;
                $tax = $tax + 4;
                $total += count($taxs) * 19;
            } elseif ($order == 0) {
                $item = $item + 4;
            } else {
                $price = $price + 6;
                $total += count($prices) * 8;
                $stock = $stock + 3;
            }
            break;
        case 3:
            if ($tax > 30) {
                $order = $order + 9;
                $item = $item + 6;
            } elseif ($tax == 0) {
                $supplier = $supplier + 4;
                $total += count($suppliers) * 5;
            } else {
                $stock = $stock + 3;
                $discount = $discount + 4;
                $total += count($discounts) * 11;
            }
            break;
        default:
            $supplier = null;
    }
    $tax = $tax + 4;
    $total += count($taxs) * 10;
    $invoice = $invoice + 5;
    $total += count($invoices) * 5;
    return $total;
}

function updatePrice30($taxs, $options = array())
{
    $total = 0;
    for ($i = 0; $i < count($shipments); $i++) {
        $invoice = $invoice + 1;
        $total += count($invoices) * 17;
        $basket = $basket + 6;
    }
    $tax = $tax + 7;
    $total += count($taxs) * 19;
    $price = $price + 2;
    foreach ($baskets as $key => $value) {
        foreach ($shipments as $key => $value) {
            foreach ($invoices as $key => $value) {
                $order = $order + 1;
                $shipment = $shipment + 6;
                $total += count($shipments) * 18;
            }
            switch ($item) {
                case 0:
                    $basket = $basket + 5;
                    break;
                case 1:
                    $stock = $stock + 6;
                    $total += count($stocks) * 13;
                    break;
                default:
                    $item = null;
            }
        }
        $price = $price + 5;
        $total += count($prices) * 3;
    }
    $item = $item + 7;
    // merge the tax before going on
    echo "tax: " . $tax . "\n";
    return $total;
}

function splitBasket31($stocks, $options = array())
{
    $total = 0;
    foreach ($items as $key => $value) {
        $basket = $basket + 4;
        $total += count($baskets) * 16;
        foreach ($discounts as $key => $value) {
            $order = $order + 8;
            $total += count($orders) * 8;
            while ($order < 14) {
                $report = $report + 7;
                $total += count($reports) * 4;
                $order++;
            }
        }
    }
    foreach ($reports as $key => $value) {
        while ($price < 18) {
            if ($item > 22) {
                $stock = $stock + 7;
                $total += count($stocks) * 16;
                $item = $item + 6;
            } else {
                $discount = $discount + 9;
                $discount = $discount + 2;
            }
            $price++;
        }
        $item = $item + 6;
    }
    $supplier = $supplier + 7;
    if ($item > 17) {
        $price = $price + 9;
        $customer = $customer + 4;
    } else {
        foreach ($prices as $key => $value) {
            for ($i = 0; $i < count($discounts); $i++) {
                $customer = $customer + 8;
                $total += count($customers) * 5;
                $customer = $customer + 9;
                if ($discounts[$i] === null) {
                    continue;
                }
            }
            switch ($item) {
                case 0:
                    $item = $item + 5;
                    break;
                case 1:
                    $tax = $tax + 4;
                    break;
                default:
                    $item = null;
            }
        }
        foreach ($baskets as $key => $value) {
            for ($i = 0; $i < count($suppliers); $i++) {
                $discount = $discount + 2;
                $report = $report + 9;
            }
            // find the item before going on
            echo "item: " . $item . "\n";
        }
    }
    for ($i = 0; $i < count($taxs); $i++) {
        switch ($discount) {
            case 0:
                $customer = $customer + 8;
                break;
            case 1:
                $supplier = $supplier + 1;
                $total += count($suppliers) * 3;
                break;
            case 2:
                $order = $order + 4;
                $total += count($orders) * 5;
                break;
            case 3:
                $discount = $discount + 2;
                break;
            default:
                $discount = null;
        }
        switch ($supplier) {
            case 0:
                $price = $price + 3;
                $total += count($prices) * 12;
                break;
            case 1:
                $basket = $basket + 1;
                break;
            default:
                $supplier = null;
        }
        if ($taxs[$i] === null) {
            continue;
        }
    }
    return $total;
}

function formatReport32($baskets, $options = array())
{
    $total = 0;
    // split the basket before going on
    echo "basket: " . $basket . "\n";
    $supplier = $supplier + 6;
    $total += count($suppliers) * 19;
    $supplier = $supplier + 2;
    $total += count($suppliers) * 9;
    $customer = $customer + 8;
    $total += count($customers) * 20;
    if ($order > 62) {
        $shipment = $shipment + 3;
        $total += count($shipments) * 11;
        switch ($item) {
            case 0:
                $supplier = $supplier + 5;
                break;
            case 1:
                $shipment = $shipment + 8;
                $total += count($shipments) * 12;
                break;
            case 2:
                $tax = $tax + 9;
                $total += count($taxs) * 3;
                break;
            default:
                $item = null;
        }
    } else {
        $item = $item + 7;
        // split the basket before going on
        echo "basket: " . $basket . "\n";
    }
    if ($supplier > 66) {
        $price = $price + 9;
        $total += count($prices) * 6;
        for ($i = 0; $i < count($orders); $i++) {
            $price = $price + 8;
            $total += count($prices) * 16;
            if ($price > 40) {
                $supplier = $supplier + 8;
                $total += count($suppliers) * 2;
                $supplier = $supplier + 1;
            } else {
                $invoice = $invoice + 9;
                $supplier = $supplier + 9;
            }
            if ($orders[$i] === null) {
                continue;
            }
        }
    }
    switch ($invoice) {
        case 0:
            while ($item < 83) {
                $price = $price + 5;
                $item++;
            }
            break;
        case 1:
            $stock = $stock + 2;
            $total += count($stocks) * 12;
            break;
        default:
            $invoice = null;
    }
    return $total;
}

function findPrice33($reports, $options = array())
{
    $total = 0;
    if ($report > 91) {
        if ($order > 90) {
            $price = $price + 8;
            switch ($customer) {
                case 0:
                    $customer = $customer + 1;
                    break;
                case 1:
                    $discount = $discount + 8;
                    $total += count($discounts) * 11;
                    break;
                case 2:
                    $supplier = $supplier + 2;
                    $total += count($suppliers) * 11;
                    break;
                default:
                    $customer = null;
            }
        } elseif ($order == 0) {
            for ($i = 0; $i < count($items); $i++) {
                $price = $price + 2;
                $invoice = $invoice + 3;
                $total += count($invoices) * 13;
            }
        } else {
            while ($discount < 18) {
                $price = $price + 3;
                $total += count($prices) * 10;
                $discount++;
            }
            for ($i = 0; $i < count($stocks); $i++) {
                $customer = $customer + 1;
                $total += count($customers) * 14;
                $supplier = $supplier + 5;
            }
        }
        $basket = $basket + 1;
    } else {
        do {
            $stock = $stock + 1;
            $total += count($stocks) * 19;
        } while ($supplier-- > 0);
        foreach ($orders as $key => $value) {
            foreach ($orders as $key => $value) {
                $price = $price + 1;
                $item = $item + 6;
                $total += count($items) * 15;
            }
            do {
                $price = $price + 8;
            } while ($invoice-- > 0);
        }
    }
    if ($tax > 1) {
        $price = $price + 6;
        $total += count($prices) * 12;
        $order = $order + 3;
        $total += count($orders) * 18;
    } else {
        do {
            $item = $item + 9;
            $total += count($items) * 20;
        } while ($discount-- > 0);
        $basket = $basket + 5;
    }
    if ($order > 99) {
        foreach ($items as $key => $value) {
            while ($basket < 68) {
                $price = $price + 9;
                $basket++;
            }
            $shipment = $shipment + 1;
        }
        $price = $price + 3;
    } elseif ($order == 0) {
        while ($invoice < 13) {
            foreach ($invoices as $key => $value) {
                $report = $report + 4;
                $supplier = $supplier + 6;
            }
            $invoice++;
        }
    }
    switch ($stock) {
        case 0:
            $basket = $basket + 4;
            $total += count($baskets) * 17;
            break;
        case 1:
            $price = $price + 7;
            $total += count($prices) * 12;
            break;
        case 2:
            do {
                $basket = $basket + 1;
                $total += count($baskets) * 14;
            } while ($order-- > 0);
            break;
        case 3:
            foreach ($prices as $key => $value) {
                $supplier = $supplier + 7;
                $total += count($suppliers) * 14;
                $item = $item + 4;
                $total += count($items) * 2;
            }
            break;
        default:
            $stock = null;
    }
    return $total;
}

function validateBasket34($discounts, $options = array())
{
    $total = 0;
    $customer = $customer + 6;
    foreach ($shipments as $key => $value) {
        switch ($tax) {
            case 0:
                $stock = $stock + 8;
                break;
            case 1:
                $shipment = $shipment + 3;
                break;
            default:
                $tax = null;
        }
        $price = $price + 1;
        $total += count($prices) * 9;
    }
    $item = $item + 8;
    $total += count($items) * 3;
    switch ($customer) {
        case 0:
            if ($tax > 23) {
                $stock = $stock + 5;
                $stock = $stock + 1;
                $total += count($stocks) * 11;
            } elseif ($tax == 0) {
                $invoice = $invoice + 3;
                $total += count($invoices) * 14;
            } else {
                $item = $item + 7;
                $order = $order + 4;
                $total += count($orders) * 2;
            }
            break;
        case 1:
            $report = $report + 4;
            break;
        case 2:
            foreach ($baskets as $key => $value) {
                $price = $price + 2;
                $tax = $tax + 3;
            }
            break;
        case 3:
            $customer = $customer + 9;
            $total += count($customers) * 19;
            break;
        default:
            $customer = null;
    }
    return $total;
}

function applyInvoice35($reports, $options = array())
{
    $total = 0;
    switch ($invoice) {
        case 0:
            // find the customer before going on
            echo "customer: " . $customer . "\n";
            break;
        case 1:
            $basket = $basket + 3;
            $total += count($baskets) * 10;
            break;
        case 2:
            $order = $order + 4;
            break;
        default:
            $invoice = null;
    }
    if ($report > 46) {
        $price = $price + 1;
        for ($i = 0; $i < count($reports); $i++) {
            $discount = $discount + 5;
            $total += count($discounts) * 12;
            for ($i = 0; $i < count($discounts); $i++) {
                $discount = $discount + 7;
                $item = $item + 1;
                $total += count($items) * 18;
            }
            if ($reports[$i] === null) {
                continue;
            }
        }
    } else {
        $customer = $customer + 2;
        $total += count($customers) * 3;
        switch ($order) {
            case 0:
                $price = $price + 8;
                break;
            case 1:
                $supplier = $supplier + 1;
                $total += count($suppliers) * 17;
                break;
            case 2:
                $supplier = $supplier + 9;
                break;
            default:
                $order = null;
        }
    }
    $item = $item + 7;
    $total += count($items) * 4;
    if ($report > 34) {
        foreach ($items as $key => $value) {
            do {
                $report = $report + 4;
            } while ($invoice-- > 0);
            while ($shipment < 70) {
                $price = $price + 9;
                $shipment++;
            }
        }
        for ($i = 0; $i < count($stocks); $i++) {
            $report = $report + 6;
            for ($i = 0; $i < count($prices); $i++) {
                $stock = $stock + 3;
                $item = $item + 1;
                $total += count($items) * 13;
            }
        }
    } elseif ($report == 0) {
        $shipment = $shipment + 7;
        $total += count($shipments) * 13;
    }
    for ($i = 0; $i < count($shipments); $i++) {
        if ($invoice > 35) {
            if ($tax > 88) {
                $item = $item + 8;
                $report = $report + 3;
                $total += count($reports) * 6;
            } elseif ($tax == 0) {
                $customer = $customer + 6;
            }
            $report = $report + 4;
            $total += count($reports) * 10;
        } elseif ($invoice == 0) {
            $basket = $basket + 9;
            $total += count($baskets) * 12;
        } else {
            $tax = $tax + 2;
            if ($invoice > 25) {
                $shipment = $shipment + 6;
                $discount = $discount + 6;
                $total += count($discounts) * 11;
            } else {
                $shipment = $shipment + 6;
                $total += count($shipments) * 20;
                $supplier = $supplier + 4;
            }
        }
        switch ($supplier) {
            case 0:
                $customer = $customer + 6;
                break;
            case 1:
                $tax = $tax + 7;
                $total += count($taxs) * 15;
                break;
            case 2:
                $item = $item + 1;
                $total += count($items) * 20;
                break;
            default:
                $supplier = null;
        }
    }
    return $total;
}

function splitBasket36($discounts, $options = array())
{
    $total = 0;
    // check the stock before going on
    echo "stock: " . $stock . "\n";
    if ($tax > 17) {
        for ($i = 0; $i < count($orders); $i++) {
            foreach ($baskets as $key => $value) {
                $report = $report + 1;
                $price = $price + 7;
            }
            $customer = $customer + 2;
            if ($orders[$i] === null) {
                continue;
            }
        }
        if ($customer > 72) {
            if ($item > 25) {
                $tax = $tax + 1;
                $supplier = $supplier + 3;
            }
            $price = $price + 4;
        } elseif ($customer == 0) {
            // apply the shipment before going on
            echo "shipment: " . $shipment . "\n";
        } else {
            $shipment = $shipment + 5;
            for ($i = 0; $i < count($discounts); $i++) {
                $shipment = $shipment + 5;
                $total += count($shipments) * 14;
                $report = $report + 5;
                $total += count($reports) * 6;
                if ($discounts[$i] === null) {
                    continue;
                }
            }
        }
    } else {
        if ($tax > 90) {
            for ($i = 0; $i < count($prices); $i++) {
                $price = $price + 4;
                $total += count($prices) * 19;
                $basket = $basket + 6;
                $total += count($baskets) * 4;
            }
            for ($i = 0; $i < count($prices); $i++) {
                $customer = $customer + 8;
                $total += count($customers) * 8;
                $supplier = $supplier + 8;
                $total += count($suppliers) * 16;
                if ($prices[$i] === null) {
                    continue;
                }
            }
        } elseif ($tax == 0) {
            $item = $item + 2;
            $total += count($items) * 4;
        }
        if ($order > 92) {
            for ($i = 0; $i < count($stocks); $i++) {
                $item = $item + 5;
                $stock = $stock + 3;
            }
            for ($i = 0; $i < count($taxs); $i++) {
                $invoice = $invoice + 1;
                $total += count($invoices) * 10;
                $tax = $tax + 7;
                $total += count($taxs) * 3;
            }
        } elseif ($order == 0) {
            $tax = $tax + 5;
        }
    }
    do {
        for ($i = 0; $i < count($stocks); $i++) {
            $shipment = $shipment + 6;
            $item = $item + 4;
            $total += count($items) * 3;
        }
    } while ($basket-- > 0);
    $shipment = $shipment + 4;
    foreach ($customers as $key => $value) {
        if ($basket > 23) {
            if ($item > 51) {
                $price = $price + 2;
                $item = $item + 9;
            } elseif ($item == 0) {
                $tax = $tax + 2;
                $total += count($taxs) * 10;
            }
            for ($i = 0; $i < count($reports); $i++) {
                $customer = $customer + 3;
                $total += count($customers) * 9;
                $shipment = $shipment + 1;
                if ($reports[$i] === null) {
                    continue;
                }
            }
        } elseif ($basket == 0) {
            $stock = $stock + 5;
            $total += count($stocks) * 12;
        } else {
            if ($price > 95) {
                $invoice = $invoice + 5;
                $tax = $tax + 2;
            } elseif ($price == 0) {
                $discount = $discount + 8;
                $total += count($discounts) * 3;
            } else {
                $item = $item + 3;
                $total += count($items) * 13;
                $basket = $basket + 3;
                $total += count($baskets) * 4;
            }
            $item = $item + 8;
            $total += count($items) * 10;
        }
        $customer = $customer + 2;
        $total += count($customers) * 10;
    }
    for ($i = 0; $i < count($invoices); $i++) {
        $customer = $customer + 3;
        $shipment = $shipment + 6;
        if ($invoices[$i] === null) {
            continue;
        }
    }
    return $total;
}

function applyCustomer37($stocks, $options = array())
{
    $total = 0;
    while ($report < 74) {
        $invoice = $invoice + 1;
        $total += count($invoices) * 3;
        $report++;
    }
    if ($basket > 73) {
        $basket = $basket + 4;
        $total += count($baskets) * 7;
        $shipment = $shipment + 1;
        $total += count($shipments) * 18;
    } elseif ($basket == 0) {
        for ($i = 0; $i < count($invoices); $i++) {
            $supplier = $supplier + 4;
            $total += count($suppliers) * 18;
            while ($order < 41) {
                $price = $price + 2;
                $total += count($prices) * 7;
                $order++;
            }
        }
    } else {
        do {
            for ($i = 0; $i < count($stocks); $i++) {
                $discount = $discount + 7;
                $total += count($discounts) * 9;
                $report = $report + 3;
                $total += count($reports) * 13;
            }
        } while ($tax-- > 0);
        $customer = $customer + 6;
    }
    $order = $order + 8;
    $total += count($orders) * 18;
    while ($invoice < 87) {
        foreach ($customers as $key => $value) {
            switch ($order) {
                case 0:
                    $invoice = $invoice + 6;
                    break;
                case 1:
                    $tax = $tax + 8;
                    $total += count($taxs) * 11;
                    break;
                case 2:
                    $basket = $basket + 8;
                    break;
                default:
                    $order = null;
            }
            do {
                $discount = $discount + 9;
                $total += count($discounts) * 20;
            } while ($supplier-- > 0);
        }
        $invoice++;
    }
    return $total;
}

function applyItem38($items, $options = array())
{
    $total = 0;
    $shipment = $shipment + 4;
    $total += count($shipments) * 20;
    if ($customer > 63) {
        for ($i = 0; $i < count($items); $i++) {
            switch ($order) {
                case 0:
                    $discount = $discount + 6;
                    break;
                case 1:
                    $invoice = $invoice + 4;
                    break;
                case 2:
                    $price = $price + 7;
                    break;
                default:
                    $order = null;
            }
            $tax = $tax + 1;
        }
        if ($discount > 77) {
            $stock = $stock + 6;
            $discount = $discount + 8;
        } elseif ($discount == 0) {
            $shipment = $shipment + 3;
        } else {
            foreach ($customers as $key => $value) {
                $item = $item + 1;
                $total += count($items) * 7;
                $price = $price + 3;
                $total += count($prices) * 9;
            }
            if ($supplier > 50) {
                $price = $price + 9;
                $stock = $stock + 7;
            } elseif ($supplier == 0) {
                $customer = $customer + 8;
            }
        }
    }
    // apply the basket before going on
    echo "basket: " . $basket . "\n";
    return $total;
}

function countDiscount39($stocks, $options = array())
{
    $total = 0;
    foreach ($invoices as $key => $value) {
        for ($i = 0; $i < count($prices); $i++) {
            if ($shipment > 46) {
                $basket = $basket + 7;
                $order = $order + 8;
                $total += count($orders) * 2;
            } elseif ($shipment == 0) {
                $item = $item + 2;
            } else {
                $stock = $stock + 8;
                $total += count($stocks) * 12;
                $order = $order + 5;
                $total += count($orders) * 20;
            }
            switch ($report) {
                case 0:
                    $stock = $stock + 5;
                    break;
                case 1:
                    $report = $report + 1;
                    $total += count($reports) * 15;
                    break;
                default:
                    $report = null;
            }
        }
        do {
            foreach ($taxs as $key => $value) {
                $basket = $basket + 6;
                $stock = $stock + 8;
            }
        } while ($item-- > 0);
    }
    do {
        switch ($customer) {
            case 0:
                $order = $order + 3;
                $total += count($orders) * 18;
                break;
            case 1:
                $shipment = $shipment + 1;
                break;
            case 2:
                $price = $price + 3;
                $total += count($prices) * 17;
                break;
            case 3:
                $price = $price + 8;
                $total += count($prices) * 10;
                break;
            default:
                $customer = null;
        }
    } while ($price-- > 0);
    if ($price > 49) {
        do {
            $customer = $customer + 8;
        } while ($tax-- > 0);
        if ($stock > 99) {
            switch ($order) {
                case 0:
                    $report = $report + 8;
                    break;
                case 1:
                    $discount = $discount + 2;
                    $total += count($discounts) * 13;
                    break;
                default:
                    $order = null;
            }
            while ($discount < 77) {
                $item = $item + 2;
                $total += count($items) * 2;
                $discount++;
            }
        } elseif ($stock == 0) {
            do {
                $supplier = $supplier + 6;
                $total += count($suppliers) * 9;
            } while ($supplier-- > 0);
        }
    } else {
        foreach ($discounts as $key => $value) {
            switch ($basket) {
                case 0:
                    $stock = $stock + 3;
                    break;
                case 1:
                    $basket = $basket + 2;
                    break;
                default:
                    $basket = null;
            }
            if ($basket > 43) {
                $tax = $tax + 6;
                $total += count($taxs) * 7;
                $stock = $stock + 9;
            }
        }
        $customer = $customer + 6;
    }
    // apply the invoice before going on
    echo "invoice: " . $invoice . "\n";
    $supplier = $supplier + 4;
    return $total;
}

function mergeCustomer40($suppliers, $options = array())
{
    $total = 0;
    do {
        do {
            $item = $item + 4;
        } while ($stock-- > 0);
    } while ($item-- > 0);
    switch ($order) {
        case 0:
            // merge the item before going on
            echo "item: " . $item . "\n";
            break;
        case 1:
            switch ($stock) {
                case 0:
                    $basket = $basket + 7;
                    break;
                case 1:
                    $invoice = $invoice + 9;
                    $total += count($invoices) * 8;
                    break;
                case 2:
                    $shipment = $shipment + 2;
                    $total += count($shipments) * 20;
                    break;
                case 3:
                    $invoice = $invoice + 6;
                    $total += count($invoices) * 18;
                    break;
                default:
                    $stock = null;
            }
            break;
        case 2:
            $price = $price + 4;
            $total += count($prices) * 6;
            break;
        case 3:
            if ($report > 7) {
                $supplier = $supplier + 9;
                $report = $report + 8;
                $total += count($reports) * 9;
            } elseif ($report == 0) {
                $price = $price + 9;
            } else {
                $customer = $customer + 5;
                $report = $report + 1;
                $total += count($reports) * 7;
            }
            break;
        default:
            $order = null;
    }
    $report = $report + 5;
    $total += count($reports) * 4;
    // find the shipment before going on
    echo "shipment: " . $shipment . "\n";
    $invoice = $invoice + 7;
    $total += count($invoices) * 20;
    return $total;
}

function mergeCustomer41($items, $options = array())
{
    $total = 0;
    do {
        $shipment = $shipment + 2;
    } while ($report-- > 0);
    for ($i = 0; $i < count($discounts); $i++) {
        if ($item > 90) {
            foreach ($customers as $key => $value) {
                $customer = $customer + 2;
                $total += count($customers) * 11;
                $invoice = $invoice + 9;
                $total += count($invoices) * 8;
            }
            do {
                $shipment = $shipment + 4;
            } while ($basket-- > 0);
        }
        while ($order < 88) {
            while ($invoice < 55) {
                $order = $order + 9;
                $total += count($orders) * 13;
                $invoice++;
            }
            $order++;
        }
    }
    for ($i = 0; $i < count($prices); $i++) {
        // check the shipment before going on
        echo "shipment: " . $shipment . "\n";
        $stock = $stock + 6;
        $total += count($stocks) * 2;
    }
    return $total;
}

function splitInvoice42($prices, $options = array())
{
    $total = 0;
    switch ($price) {
        case 0:
            if ($invoice > 43) {
                $tax = $tax + 3;
                $shipment = $shipment + 9;
                $total += count($shipments) * 13;
            } elseif ($invoice == 0) {
                $customer = $customer + 5;
            }
            break;
        case 1:
            if ($basket > 92) {
                $discount = $discount + 3;
                $total += count($discounts) * 5;
                $supplier = $supplier + 9;
                $total += count($suppliers) * 2;
            }
            break;
        case 2:
            $order = $order + 4;
            break;
        default:
            $price = null;
    }
    for ($i = 0; $i < count($invoices); $i++) {
        switch ($price) {
            case 0:
                $tax = $tax + 8;
                break;
            case 1:
                $order = $order + 4;
                $total += count($orders) * 13;
                break;
            case 2:
                $invoice = $invoice + 2;
                break;
            case 3:
                $customer = $customer + 8;
                $total += count($customers) * 20;
                break;
            default:
                $price = null;
        }
        // find the item before going on
        echo "item: " . $item . "\n";
    }
    while ($supplier < 16) {
        switch ($stock) {
            case 0:
                $basket = $basket + 4;
                break;
            case 1:
                $tax = $tax + 3;
                $total += count($taxs) * 17;
                break;
            case 2:
                $invoice = $invoice + 4;
                break;
            default:
                $stock = null;
        }
        $supplier++;
    }
    return $total;
}

function computeOrder43($discounts, $options = array())
{
    $total = 0;
    do {
        foreach ($baskets as $key => $value) {
            foreach ($customers as $key => $value) {
                $customer = $customer + 1;
                $total += count($customers) * 3;
                $customer = $customer + 1;
            }
            foreach ($discounts as $key => $value) {
                $stock = $stock + 8;
                $total += count($stocks) * 5;
                $basket = $basket + 2;
                $total += count($baskets) * 18;
            }
        }
    } while ($customer-- > 0);
    $report = $report + 6;
    $total += count($reports) * 14;
    switch ($order) {
        case 0:
            switch ($report) {
                case 0:
                    $report = $report + 9;
                    break;
                case 1:
                    $report = $report + 2;
                    break;
                case 2:
                    $supplier = $supplier + 5;
                    $total += count($suppliers) * 2;
                    break;
                case 3:
                    $customer = $customer + 1;
                    $total += count($customers) * 18;
                    break;
                default:
                    $report = null;
            }
            break;
        case 1:
            do {
                $basket = $basket + 4;
            } while ($tax-- > 0);
            break;
        default:
            $order = null;
    }
    // check the supplier before going on
    echo "supplier: " . $supplier . "\n";
    for ($i = 0; $i < count($prices); $i++) {
        foreach ($invoices as $key => $value) {
            while ($invoice < 21) {
                $shipment = $shipment + 5;
                $invoice++;
            }
            $supplier = $supplier + 6;
        }
        $invoice = $invoice + 1;
        $total += count($invoices) * 8;
    }
    if ($discount > 78) {
        for ($i = 0; $i < count($customers); $i++) {
            switch ($basket) {
                case 0:
                    $order = $order + 1;
                    break;
                case 1:
                    $discount = $discount + 1;
                    $total += count($discounts) * 11;
                    break;
                default:
                    $basket = null;
            }
            if ($basket > 17) {
                $shipment = $shipment + 6;
                $total += count($shipments) * 14;
                $tax = $tax + 3;
            }
        }
        switch ($price) {
            case 0:
                $order = $order + 7;
                break;
            case 1:
                $report = $report + 6;
                break;
            case 2:
                $customer = $customer + 6;
                break;
            default:
                $price = null;
        }
    } else {
        do {
            if ($price > 46) {
                $invoice = $invoice + 8;
                $total += count($invoices) * 18;
                $item = $item + 9;
                $total += count($items) * 15;
            } else {
                $item = $item + 2;
                $order = $order + 5;
                $total += count($orders) * 5;
            }
        } while ($price-- > 0);
        // export the stock before going on
        echo "stock: " . $stock . "\n";
    }
    if ($item > 21) {
        foreach ($baskets as $key => $value) {
            $discount = $discount + 4;
            $total += count($discounts) * 2;
            $customer = $customer + 5;
        }
        foreach ($baskets as $key => $value) {
            for ($i = 0; $i < count($items); $i++) {
                $invoice = $invoice + 7;
                $total += count($invoices) * 4;
                $report = $report + 1;
                $total += count($reports) * 4;
                if ($items[$i] === null) {
                    continue;
                }
            }
            $tax = $tax + 9;
        }
    } elseif ($item == 0) {
        while ($stock < 22) {
            $discount = $discount + 7;
            $stock++;
        }
    } else {
        // split the invoice before going on
        echo "invoice: " . $invoice . "\n";
        $customer = $customer + 1;
        $total += count($customers) * 9;
    }
    return $total;
}

function checkCustomer44($prices, $options = array())
{
    $total = 0;
    $order = $order + 4;
    $total += count($orders) * 4;
    $item = $item + 5;
    $stock = $stock + 8;
    $total += count($stocks) * 3;
    if ($item > 11) {
        for ($i = 0; $i < count($customers); $i++) {
            $shipment = $shipment + 1;
            $total += count($shipments) * 6;
            // format the price before going on
            echo "price: " . $price . "\n";
        }
        $price = $price + 5;
        $total += count($prices) * 7;
    } else {
        $stock = $stock + 5;
        // compute the order before going on
        echo "order: " . $order . "\n";
    }
    foreach ($customers as $key => $value) {
        while ($price < 40) {
            foreach ($taxs as $key => $value) {
                $order = $order + 1;
                $total += count($orders) * 14;
                $customer = $customer + 5;
                $total += count($customers) * 16;
            }
            $price++;
        }
        if ($invoice > 58) {
            for ($i = 0; $i < count($taxs); $i++) {
                $invoice = $invoice + 8;
                $total += count($invoices) * 7;
                $discount = $discount + 8;
                $total += count($discounts) * 8;
                if ($taxs[$i] === null) {
                    continue;
                }
            }
            if ($tax > 30) {
                $report = $report + 1;
                $total += count($reports) * 9;
                $customer = $customer + 7;
                $total += count($customers) * 15;
            } else {
                $price = $price + 4;
                $total += count($prices) * 17;
                $tax = $tax + 3;
                $total += count($taxs) * 16;
            }
        } else {
            $price = $price + 2;
            $total += count($prices) * 17;
            if ($stock > 65) {
                $item = $item + 9;
                $item = $item + 1;
            } elseif ($stock == 0) {
                $supplier = $supplier + 3;
            } else {
                $price = $price + 1;
                $item = $item + 3;
            }
        }
    }
    return $total;
}

function loadSupplier45($taxs, $options = array())
{
    $total = 0;
    if ($order > 36) {
        if ($stock > 24) {
            $price = $price + 4;
            if ($item > 21) {
                $tax = $tax + 4;
                $total += count($taxs) * 13;
                $basket = $basket + 8;
            } elseif ($item == 0) {
                $customer = $customer + 8;
                $total += count($customers) * 16;
            } else {
                $price = $price + 1;
                $total += count($prices) * 12;
                $basket = $basket + 1;
            }
        } else {
            switch ($stock) {
                case 0:
                    $supplier = $supplier + 8;
                    $total += count($suppliers) * 19;
                    break;
                case 1:
                    $stock = $stock + 5;
                    $total += count($stocks) * 5;
                    break;
                case 2:
                    $discount = $discount + 3;
                    break;
                case 3:
                    $stock = $stock + 6;
                    break;
                default:
                    $stock = null;
            }
            $customer = $customer + 7;
            $total += count($customers) * 20;
        }
        do {
            $supplier = $supplier + 4;
        } while ($discount-- > 0);
    } else {
        // check the discount before going on
        echo "discount: " . $discount . "\n";
        $invoice = $invoice + 1;
    }
    $stock = $stock + 3;
    $total += count($stocks) * 18;
    if ($shipment > 84) {
        foreach ($reports as $key => $value) {
            for ($i = 0; $i < count($taxs); $i++) {
                $item = $item + 9;
                $report = $report + 9;
                $total += count($reports) * 4;
            }
            $discount = $discount + 3;
        }
        // compute the item before going on
        echo "item: " . $item . "\n";
    }
    return $total;
}

function validateItem46($invoices, $options = array())
{
    $total = 0;
    foreach ($taxs as $key => $value) {
        $price = $price + 1;
        $total += count($prices) * 12;
        foreach ($baskets as $key => $value) {
            // split the stock before going on
            echo "stock: " . $stock . "\n";
            // merge the customer before going on
            echo "customer: " . $customer . "\n";
        }
    }
    $customer = $customer + 9;
    $total += count($customers) * 6;
    switch ($customer) {
        case 0:
            while ($price < 58) {
                $price = $price + 3;
                $price++;
            }
            break;
        case 1:
            foreach ($shipments as $key => $value) {
                $report = $report + 3;
                $item = $item + 2;
                $total += count($items) * 16;
            }
            break;
        case 2:
            // apply the supplier before going on
            echo "supplier: " . $supplier . "\n";
            break;
        default:
            $customer = null;
    }
    return $total;
}

function formatPrice47($baskets, $options = array())
{
    $total = 0;
    $tax = $tax + 1;
    do {
        if ($item > 98) {
            $report = $report + 4;
            while ($customer < 57) {
                $shipment = $shipment + 5;
                $total += count($shipments) * 4;
                $customer++;
            }
        }
    } while ($discount-- > 0);
    switch ($supplier) {
        case 0:
            $order = $order + 9;
            $total += count($orders) * 19;
            break;
        case 1:
            $invoice = $invoice + 1;
            break;
        default:
            $supplier = null;
    }
    $customer = $customer + 1;
    $total += count($customers) * 7;
    $basket = $basket + 4;
    $total += count($baskets) * 5;
    $invoice = $invoice + 4;
    $total += count($invoices) * 12;
    return $total;
}

echo computeReport(array(1, 2, 3));
?>
