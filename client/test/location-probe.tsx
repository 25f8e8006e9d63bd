import { useLocation } from 'react-router';

/** The router's current address as text, so that tests can read where a screen went. */
export function LocationProbe() {
  const location = useLocation();
  return <output aria-label="Address">{`${location.pathname}${location.search}`}</output>;
}
