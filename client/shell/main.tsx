import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import '../assets/styles.css';

function App() {
  return (
    <main className="flex h-full items-center justify-center">
      <h1 className="text-2xl">Vantor Tarnhold</h1>
    </main>
  );
}

const root = document.getElementById('root');
if (root) {
  createRoot(root).render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
}
